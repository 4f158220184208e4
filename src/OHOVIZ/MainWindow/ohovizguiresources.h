#ifndef OHOVIZGUIRESOURCES_H
#define OHOVIZGUIRESOURCES_H

// Registers the editor's pictures and the faces that draw the tile texts
// (once; later calls do nothing).
void initOhovizGuiResources();

#endif // OHOVIZGUIRESOURCES_H
