/*
 * Builds an editor for each column of the channel table and moves values between it and the
 * scratch output. The view calls createEditor, then setEditorData to fill the widget from the
 * output, and setModelData to store the result; the model passed to setModelData is ignored. Only
 * the row and column of the index are used, so the row must be a valid channel index in the
 * scratch output.
 */
#include "dmxchannelsmodeldelegate.h"

#include <QComboBox>

#include "IoObj/qdmxio.h"
#include "dmxchannellineedit.h"
#include "dmxchannelspinbox.h"

namespace {

enum Column { NameColumn = 0, TypeColumn = 1, MinColumn = 2, MaxColumn = 3 };

// The longest channel name the module stores.
constexpr int kNameLength = 7;

// Indexed by the channel type's number, so the order must follow the enum from DMX_CH_RED to
// DMX_CH_WHITE; a type added to that range needs its text here.
const char *const kTypeTexts[] = {
    QT_TRANSLATE_NOOP("DmxChannelsModelDelegate", "Red channel"),
    QT_TRANSLATE_NOOP("DmxChannelsModelDelegate", "Green channel"),
    QT_TRANSLATE_NOOP("DmxChannelsModelDelegate", "Blue channel"),
    QT_TRANSLATE_NOOP("DmxChannelsModelDelegate", "Intensity channel"),
    QT_TRANSLATE_NOOP("DmxChannelsModelDelegate", "White channel"),
};

} // namespace

// The scratch output is borrowed and must live as long as editors are in use.
DmxChannelsModelDelegate::DmxChannelsModelDelegate(QDmxIo *scratch, QObject *parent)
    : QItemDelegate(parent), m_io(scratch)
{
}

QWidget *DmxChannelsModelDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                const QModelIndex &index) const
{
    switch (index.column()) {
    case NameColumn: {
        auto *edit = new DmxChannelLineEdit(parent);
        edit->setPlaceholderText(tr("Channel name"));
        edit->setMaxLength(kNameLength);
        return edit;
    }
    case TypeColumn: {
        auto *combo = new QComboBox(parent);
        for (int type = QDmxIo::DMX_CH_RED; type <= QDmxIo::DMX_CH_WHITE; ++type)
            combo->addItem(tr(kTypeTexts[type]), type);
        // A starting choice only: setEditorData replaces it with the stored type.
        combo->setCurrentIndex(combo->findData(int(QDmxIo::DMX_CH_INTENSITY)));
        return combo;
    }
    case MinColumn:
    case MaxColumn: {
        auto *spin = new DmxChannelSpinBox(parent);
        // Keeps the value within a byte, so the quint8 casts in setModelData lose nothing.
        spin->setRange(0, 255);
        return spin;
    }
    default:
        return new QWidget(parent);
    }
}

void DmxChannelsModelDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int row = index.row();
    switch (index.column()) {
    case NameColumn:
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setText(m_io->getChannelName(row));
        break;
    case TypeColumn:
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            combo->setCurrentIndex(combo->findData(int(m_io->getChannelType(row))));
        break;
    case MinColumn:
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            spin->setValue(m_io->getChannelMin(row));
        break;
    case MaxColumn:
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            spin->setValue(m_io->getChannelMax(row));
        break;
    default:
        break;
    }
}

void DmxChannelsModelDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    const int row = index.row();
    switch (index.column()) {
    // A stored "Spotlight" shows as "Spotlig"; as long as the box still reads that, the full name
    // is kept.
    case NameColumn:
        // a stored name longer than the box takes stays while the box shows it cut
        if (auto *edit = qobject_cast<QLineEdit *>(editor);
            edit && edit->text() != m_io->getChannelName(row).left(edit->maxLength()))
            m_io->setChannelName(row, edit->text());
        break;
    case TypeColumn:
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // Written only when validateChannelType accepts the combo's number; otherwise the
            // stored type stays.
            QDmxIo::EnumChannelType type = QDmxIo::DMX_CH_INTENSITY;
            if (QDmxIo::validateChannelType(combo->currentData().toInt(), type))
                m_io->setChannelType(row, type);
        }
        break;
    case MinColumn:
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            m_io->setChannelMin(row, quint8(spin->value()));
        break;
    case MaxColumn:
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            m_io->setChannelMax(row, quint8(spin->value()));
        break;
    default:
        break;
    }
}
