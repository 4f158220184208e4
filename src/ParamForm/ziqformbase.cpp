#include "ziqformbase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimeEdit>

#include "IoObj/qinputio.h"
#include "IoObj/qoutputc8io.h"
#include "ModuleObj/mykeyledbasemodule.h"
#include "ParamObj/qparambacklight.h"
#include "Widgets/qcolorshape.h"
#include "keyrows.h"
#include "mapcombo.h"

namespace {
const char kZiqformbaseNotAnInput[] = "Unable to convert QBaseIo to QInputIo";
const char kNotAnOutput[] = "Unable to convert QBaseIo to QOutputC8Io";
const char kZiqformbaseRedName[] = "QLineEdit {color:red}";
} // namespace

ZiqFormBase::ZiqFormBase(QWidget *parent, Family family) : QDialog(parent), m_family(std::move(family))
{
}

QLineEdit *ZiqFormBase::lineEdit(const char *stem, int i) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(stem) + QString::number(i + 1));
}

QColorShape *ZiqFormBase::getLabelOn(int i) const
{
    auto *swatch = findChild<QColorShape *>(QStringLiteral("labelOn%1").arg(i + 1));
    if (!swatch)
        qWarning() << "labelOn with index" << i << "does not exist";
    return swatch;
}

QColorShape *ZiqFormBase::getLabelOff(int i) const
{
    auto *swatch = findChild<QColorShape *>(QStringLiteral("labelOff%1").arg(i + 1));
    if (!swatch)
        qWarning() << "labelOff with index" << i << "does not exist";
    return swatch;
}

// The one-key form names its box without a number.
QCheckBox *ZiqFormBase::longPushBox(int i) const
{
    return findChild<QCheckBox *>(m_family.rows == 1 ? QStringLiteral("checkBoxLongPush")
                                                      : QStringLiteral("checkBoxLongPush%1").arg(i + 1));
}

QInputIo *ZiqFormBase::inputAt(int i) const
{
    return dynamic_cast<QInputIo *>(m_module->getIo(i));
}

QOutputC8Io *ZiqFormBase::outputAt(int i) const
{
    return dynamic_cast<QOutputC8Io *>(m_module->getIo(m_family.rows + i));
}

void ZiqFormBase::refuse(const QString &warning, bool debug)
{
    if (debug)
        qDebug().noquote() << warning;
    else
        qWarning().noquote() << warning;
    m_module = nullptr;
    m_param = nullptr;
    QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
}

void ZiqFormBase::setUp(QBaseIo *io)
{
    if (!io)
        return;
    QBaseModule *module = io->getParentModule();
    const QString noZiq = QStringLiteral("Unable to convert QBaseModule to %1").arg(QLatin1String(m_family.ziqClass));
    if (!module) {
        refuse(noZiq);
        return;
    }
    const int type = int(module->getModuleType());
    if (type != m_family.ziqType && type != m_family.yokaType) {
        refuse(QStringLiteral("Bad module type"), true);
        return;
    }
    if (type == m_family.ziqType ? !m_family.isZiq(module) : !m_family.isYoka(module)) {
        refuse(type == m_family.ziqType
                   ? noZiq
                   : QStringLiteral("Unable to convert QBaseModule to %1").arg(QLatin1String(m_family.yokaClass)));
        return;
    }
    auto *keys = dynamic_cast<MyKeyLedBaseModule *>(module);
    m_param = keys ? keys->getBacklightParam() : nullptr;
    if (!m_param) {
        refuse(noZiq);
        return;
    }
    m_module = module;
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    findChild<QLineEdit *>(QStringLiteral("lineEditName"))->setText(m_module->getName());
    findChild<QLabel *>(QStringLiteral("labelVersionValue"))->setText(m_module->getVersionInString());
    findChild<QLabel *>(QStringLiteral("LabelAdressValue"))->setText(m_module->getAddressInString(false));
    findChild<QLabel *>(QStringLiteral("labelTypeValue"))->setText(m_module->getReferenceName());

    for (int i = 0; i < m_family.rows; ++i) {
        QInputIo *input = inputAt(i);
        if (!input) {
            refuse(QString::fromLatin1(kZiqformbaseNotAnInput));
            return;
        }
        KeyRows::showInput(input, lineEdit("lineEditInput", i), longPushBox(i), io);
    }
    for (int k = 0; k < m_family.rows; ++k) {
        QOutputC8Io *output = outputAt(k);
        if (!output) {
            refuse(QString::fromLatin1(kNotAnOutput));
            return;
        }
        lineEdit("lineEditOutput", k)->setText(output->getName());
        getLabelOn(k)->setColor(output->getLedColor1());
        getLabelOff(k)->setColor(output->getLedColor2());
        if (output == io)
            lineEdit("lineEditOutput", k)->setStyleSheet(QString::fromLatin1(kZiqformbaseRedName));
    }

    m_modes = QParamBacklight::getNightIntensityModeMap();
    auto *mode = findChild<QComboBox *>(QStringLiteral("comboBoxMode"));
    mode->clear();
    // a stored mode no item carries leaves the list on its first item,
    // whose rules then hold and which OK stores
    MapCombo::fill(mode, m_modes);
    MapCombo::select(mode, m_modes, m_param->getNightIntensityMode());
    findChild<QSpinBox *>(QStringLiteral("spinBoxDayOn"))->setValue(m_param->getDayOnIntensity());
    findChild<QSpinBox *>(QStringLiteral("spinBoxNightOn"))->setValue(m_param->getNightOnIntensity());
    findChild<QTimeEdit *>(QStringLiteral("timeEditEnd"))->setTime(m_param->getNightEndTime());
    findChild<QTimeEdit *>(QStringLiteral("timeEditBegin"))->setTime(m_param->getNightBeginTime());

    for (int i = 0; i < m_family.rows; ++i) {
        for (QColorShape *swatch : {getLabelOn(i), getLabelOff(i)})
            connect(swatch, SIGNAL(clicked(QColorShape *, QMouseEvent *)), this,
                    SLOT(labelColor_clicked(QColorShape *, QMouseEvent *)));
    }
    m_touched.watch(this);
    // an intensity above 100 % is shown as 100 % and kept, and the box says so
    m_edits.watch(findChild<QSpinBox *>(QStringLiteral("spinBoxDayOn")), m_param->getDayOnIntensity());
    m_edits.watch(findChild<QSpinBox *>(QStringLiteral("spinBoxNightOn")), m_param->getNightOnIntensity());
}

void ZiqFormBase::on_comboBoxMode_currentIndexChanged(int)
{
    KeyRows::applyNightMode(this, m_modes.value(findChild<QComboBox *>(QStringLiteral("comboBoxMode"))->currentText(), 0),
                            {QStringLiteral("spinBoxNightOn")});
}

void ZiqFormBase::labelColor_clicked(QColorShape *shape, QMouseEvent *event)
{
    if (shape && event && event->button() == Qt::LeftButton) {
        const QColor before = shape->getColor();
        shape->editBasicColor();
        if (shape->getColor() != before)
            m_touched.touch();
    }
}

bool ZiqFormBase::allIosFit() const
{
    return KeyRows::allRowsFit(
        m_family.rows, [this](int i) { return inputAt(i) != nullptr; }, [this](int i) { return outputAt(i) != nullptr; },
        kZiqformbaseNotAnInput, kNotAnOutput);
}

void ZiqFormBase::on_buttonBox_accepted()
{
    if (!m_module || !m_param) {
        reject();
        return;
    }
    // every IO is checked before the first write, so a refusal leaves the
    // installation as it was
    if (!allIosFit())
        return;
    for (int i = 0; i < m_family.rows; ++i) {
        KeyRows::storeInput(inputAt(i), lineEdit("lineEditInput", i), longPushBox(i));
    }
    for (int k = 0; k < m_family.rows; ++k) {
        QOutputC8Io *output = outputAt(k);
        output->setName(lineEdit("lineEditOutput", k)->text());
        output->setLedColor1(getLabelOn(k)->getColor());
        output->setLedColor2(getLabelOff(k)->getColor());
    }
    // the keys of this line have no "off" intensity: the stored ones, which
    // the form does not show, stay as they are
    const auto *dayOn = findChild<QSpinBox *>(QStringLiteral("spinBoxDayOn"));
    const auto *nightOn = findChild<QSpinBox *>(QStringLiteral("spinBoxNightOn"));
    m_param->setDayOnIntensity(m_edits.keep(dayOn, m_param->getDayOnIntensity(), quint8(dayOn->value())));
    m_param->setNightOnIntensity(m_edits.keep(nightOn, m_param->getNightOnIntensity(), quint8(nightOn->value())));
    m_param->setNightEndTime(
        m_touched.time(m_param->getNightEndTime(), findChild<QTimeEdit *>(QStringLiteral("timeEditEnd"))->time()));
    m_param->setNightBeginTime(
        m_touched.time(m_param->getNightBeginTime(), findChild<QTimeEdit *>(QStringLiteral("timeEditBegin"))->time()));
    const auto *mode = findChild<QComboBox *>(QStringLiteral("comboBoxMode"));
    if (mode->currentIndex() >= 0)
        m_param->setNightIntensityMode(QParamBacklight::NightIntensityMode(MapCombo::value(mode, m_modes)));
    m_module->setName(findChild<QLineEdit *>(QStringLiteral("lineEditName"))->text());
    accept();
}

void ZiqFormBase::on_buttonBox_rejected()
{
    reject();
}
