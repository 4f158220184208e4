#ifndef MYCOMBOBOXTABLEITEM_H
#define MYCOMBOBOXTABLEITEM_H

#include <QList>
#include <QPair>
#include <QTime>
#include <QWidget>

#include "Widgets/untouched.h"
#include "globalclass/mysceneitemdata.h"
#include "globalclass/mystationclass.h"

class MyOifManager;
class QAmbScene;
class QBaseIo;
class QCheckBox;
class QComboBox;
class QLabel;
class QSoundIo;
class QSpinBox;
class QTimeEdit;
class QVBoxLayout;

// The cell of the scene table for one IO: what the scene does with it (the
// action) and the action's parameters. It edits a copy of the scene's act;
// the scene editor stores what getData returns.
class MyComboBoxTableItem : public QWidget {
    Q_OBJECT
public:
    MyComboBoxTableItem(QWidget *parent, QBaseIo *io, QAmbScene *scene, int row, int column, MyOifManager *oif);
    ~MyComboBoxTableItem() override;

    MySceneItemData getData();
    void displayDmxLayout(QVBoxLayout *layout);

    QComboBox *getActionCombo() const { return m_actionCombo; }

signals:
    void geometryChanged(int row, int column, int height, int width);

public slots:
    void currentComboChanged(int index);

private:
    enum class Kind { Empty, Dimmer, Text, Shutter, VariableBool, VariableValue, VariableOther, Audio, Dmx, Rgbw,
                      Other };

    bool build();
    void addEntry(const QString &text, int code);
    void buildDimmer();
    void buildText();
    bool buildVariable();
    bool buildAudio();
    QList<MyStationClass> audioStations(const QSoundIo *sound) const;
    void buildRgbw();
    static quint8 byteAt(const QByteArray &data, int index);

    int m_row;
    int m_column;
    QWidget *m_parent;
    QBaseIo *m_io;
    MySceneItemData m_act;
    Kind m_kind = Kind::Empty;
    QVBoxLayout *m_mainLayout = nullptr;
    QLabel *m_valueLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QSpinBox *m_valueSpin = nullptr;
    QTimeEdit *m_timeEdit = nullptr;
    QComboBox *m_actionCombo = nullptr;
    QComboBox *m_secondCombo = nullptr;
    QComboBox *m_stationCombo = nullptr;
    MyOifManager *m_oif;
    QAmbScene *m_scene;
    QList<QPair<QCheckBox *, QSpinBox *>> m_dmxRows;
    QList<QLabel *> m_rgbwLabels;
    QList<QSpinBox *> m_rgbwSpins;  // red, green, blue, white
    QCheckBox *m_whiteChannel = nullptr;
    QTime m_timeLimit;
    // The act as stored and the installer's edits of its value boxes: a
    // value the boxes cannot show (a time past their limit, bytes of another
    // writer beside the value) stays as stored while they are untouched.
    MySceneItemData m_stored;
    Untouched::Edits m_edits;
};

#endif // MYCOMBOBOXTABLEITEM_H
