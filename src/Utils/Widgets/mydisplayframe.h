#ifndef MYDISPLAYFRAME_H
#define MYDISPLAYFRAME_H

// About one frame of a 60 Hz screen: what a dialog showing the progress of
// bus work draws at most once per.
constexpr int kDisplayFrameMs = 16;

#endif // MYDISPLAYFRAME_H
