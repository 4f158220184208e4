#ifndef IMGLISTMODELEXCEPTION_H
#define IMGLISTMODELEXCEPTION_H

// Thrown by value when the image list cannot be written; the import dialog
// catches it and tells the user.
enum ImgListModelException {
    EmptyDisplayName = 0,
    DuplicatedImage = 1
};

#endif // IMGLISTMODELEXCEPTION_H
