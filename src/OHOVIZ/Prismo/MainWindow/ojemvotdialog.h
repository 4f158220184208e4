#ifndef OJEMVOTDIALOG_H
#define OJEMVOTDIALOG_H

#include "flatimagesource.h"
#include "ohovizdialog.h"

class OjemvotColorModel;
class QJemvot02Module;

// Screen editor of the colour LCD push-button: the monochrome editor plus
// the picture collection (database pictures, or flat pictures recoloured in
// one of the colour themes, whose colours the screen then takes).
class OjemvotDialog : public OhovizDialog {
    Q_OBJECT
public:
    OjemvotDialog(MyOifManager *oif, QBaseIo *io, MyTreatComPc *treatComPc, QWidget *parent = nullptr);
    ~OjemvotDialog() override;

    void loadFromOif() override;
    void updateImagePreviews(OhovizTile *tile) override;
    bool saveToOif() override;

public slots:
    void changeGridSize(int index) override;
    void displayImageOnOffDialog(OhovizTile *tile) override;
    void changeTileType(int index = 0);
    void changeTileColor(int index = 0);

private:
    void loadCollectionAndTheme();
    void saveCollectionAndTheme();
    QJemvot02Module *jemvotModule() const;

    OjemvotColorModel *m_colorModel = nullptr;
    FlatImageSource m_imageSource;
    // The collection the grid shows, so a refused switch puts the selector back.
    int m_shownCollectionIndex = -1;
};

#endif // OJEMVOTDIALOG_H
