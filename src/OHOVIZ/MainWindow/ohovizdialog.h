#ifndef OHOVIZDIALOG_H
#define OHOVIZDIALOG_H

#include <QDialog>

#include "Widgets/untouched.h"
#include "dialogsendhold.h"
#include "Widgets/untoucheddialog.h"
#include "ohovizdimensions.h"

class ImageOnOffDialog;
class MyHovizFontCheckerWidget;
class MyOifManager;
class MyTreatComPc;
class OhovizTile;
class QBaseIo;
class QHovizModule;
class QHovizOutIo;
class QInputIo;

namespace Ui {
class OhovizDialog;
}

// Screen editor of a monochrome LCD push-button: layout, tiles, colours,
// backlight, night mode, screensaver and the module's fonts. The grid and
// the widgets hold every change; only OK writes the module.
class OhovizDialog : public QDialog {
    Q_OBJECT
public:
    OhovizDialog(MyOifManager *oif, QBaseIo *pInputIo, MyTreatComPc *treatComPc, QWidget *parent = nullptr);
    ~OhovizDialog() override;

    virtual void loadFromOif();
    virtual void updateImagePreviews(OhovizTile *tile);
    virtual bool saveToOif();

    // False when the module or the button could not be found: the dialog
    // then closes itself and neither loads nor saves.
    bool isUsable() const { return m_usable; }

    // While a font task of the font checker runs, the dialog stays open,
    // its buttons off, and ends once the task ended.
    void done(int result) override;

public slots:
    void accept() override;
    virtual void changeGridSize(int index);
    virtual void displayImageOnOffDialog(OhovizTile *tile);

protected:
    void showEvent(QShowEvent *event) override;

    int getInputTileIndex() const;
    // The model into the tiles and widgets, in the order their couplings need.
    void loadModel();
    void loadTiles();
    void loadModuleInfo();
    void loadGridAndPushHandling();
    void loadBacklight();
    void loadScreensaver();
    void loadColors();
    // The backlight boxes count as edited from here on; those showing
    // another value than the stored one they keep are painted so.
    void watchBacklight();
    void selectOpenedTile(bool warnWithoutInput);
    void showTextSizeKept(const OhovizTile *tile);
    // Says, above the buttons, each stored value that opening changed (a
    // coupling, a firmware gate, a choice the lists lack, a tile the layout
    // or its kind sets) and that OK therefore writes as shown.
    void sayOpeningChanges();
    static void setColorSwatch(QWidget *widget, const QColor &color);
    static int majorVersion(const QHovizModule *module);
    // Runs a filled picker; when accepted the tile takes its two pictures.
    void runImagePicker(ImageOnOffDialog &picker, OhovizTile *tile);
    OhovizDimensions::GridSize currentGridSize() const;
    // Every menu tile that needs an output has one.
    bool specialMenusComplete() const { return checkSpecialMenus() < 0; }

    Ui::OhovizDialog *ui;
    MyOifManager *m_pOif = nullptr;
    QHovizModule *m_hovizModule = nullptr;
    QInputIo *m_inputIo = nullptr;
    QHovizOutIo *m_outputIo = nullptr;
    MyTreatComPc *m_treatComPc = nullptr;
    // watched once the stored values are shown
    Untouched::Dialog m_touched;
    // a backlight value beyond its box stays as stored until edited
    Untouched::Edits m_edits;
    quint32 m_screensaverImageId = 0;
    // a screensaver of 0 s that opening raised to the delay shown, which OK writes
    bool m_delayRaised = false;

private slots:
    void changeBacklightingScreensaverSec(int seconds);
    void changeBacklightingMode(int index);
    void changeScreensaverType(int index);
    void displayScreensaverSelectionDialog();
    void modifyPartitionColor();
    void modifyTextColor();
    void modifyBgColor();
    void loadTileSettings(OhovizTile *tile);
    void changeImageType(int index);
    void changeTileText(const QString &text);
    void changeTileDisplayValue(int state);
    void changeTileDisplayName(int state);
    void changeTileTextAlignment(int index);
    void changeTileTextSize(int index);
    void changeTileLongPush(int state);
    void changeTileTransparency(int state);
    void displayImageOnOffContextMenu(const QPoint &position);
    void changeTileOutput(int index);

private:
    bool failConstruction(const QString &warning, const QString &message);
    bool findModuleAndButton(QBaseIo *io);
    void fillComboBoxes();
    void fillComboBoxImageTypes();
    void fillComboBoxOutputs(OhovizTile *tile);
    QList<QBaseIo *> outputCandidates(int kind) const;
    bool isButtonFree(int button) const;
    bool isLongPushForced(const OhovizTile *tile) const;
    void showTileFlags(OhovizTile *tile);
    void updateFunctionEnabled(OhovizTile *tile);
    int checkSpecialMenus() const;
    void saveModuleName();
    void savePushHandling();
    void saveBacklight();
    void saveScreensaver();
    void saveColors();
    void saveTiles();
    void updateScreensaverPreview();
    enum class ColorRole { Partition, Text, Background };
    void modifyColor(ColorRole role);
    int findInputTileIndex() const;
    QHovizOutIo *getOutputOfInput() const;
    QInputIo *inputOfTile(const OhovizTile *tile) const;
    // What OK writes for the tile otherwise than its button holds.
    QStringList tileChanges(int index) const;
    void connectSignals();

    MyHovizFontCheckerWidget *m_fontChecker = nullptr;
    bool m_usable = false;
    // the dialog ends once the font task is over
    DialogSendHold m_fontHold{this, [this] { return fontTaskRuns(); }};
    bool fontTaskRuns() const;
    void fontTaskEnded();
};

#endif // OHOVIZDIALOG_H
