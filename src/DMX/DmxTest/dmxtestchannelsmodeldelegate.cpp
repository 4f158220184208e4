#include "dmxtestchannelsmodeldelegate.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include "IoObj/qdmxio.h"
#include "dmxtestchannelsmodel.h"

QWidget *DmxTestChannelsModelDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                    const QModelIndex &index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return new QWidget(parent);
    switch (index.column()) {
    case 0:
        return new QLabel(parent);
    case 1: {
        auto *spin = new QSpinBox(parent);
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &DmxTestChannelsModelDelegate::changeChannelValue);
        return spin;
    }
    case 2: {
        auto *slider = new QSlider(Qt::Horizontal, parent);
        connect(slider, &QSlider::valueChanged, this, &DmxTestChannelsModelDelegate::changeChannelValue);
        return slider;
    }
    default:
        return new QWidget(parent);
    }
}

void DmxTestChannelsModelDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *model = qobject_cast<const DmxTestChannelsModel *>(index.model());
    if (index.row() < 0 || index.column() < 0 || !model || !model->getDmxIo())
        return;
    const QDmxIo *io = model->getDmxIo();
    const int row = index.row();
    if (index.column() == 0) {
        if (auto *label = qobject_cast<QLabel *>(editor))
            label->setText(io->getChannelName(row));
        return;
    }
    const auto fill = [&](auto *w) {
        w->setMinimum(io->getChannelMin(row));
        w->setMaximum(io->getChannelMax(row));
        const QSignalBlocker blocker(m_updating ? static_cast<QObject *>(w) : nullptr);
        w->setValue(model->getChannelValue(quint8(row)));
    };
    if (index.column() == 1) {
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            fill(spin);
    } else if (index.column() == 2) {
        if (auto *slider = qobject_cast<QSlider *>(editor))
            fill(slider);
    }
}

void DmxTestChannelsModelDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                const QModelIndex &index) const
{
    auto *channels = qobject_cast<DmxTestChannelsModel *>(model);
    if (!channels)
        return;
    int value = -1;
    if (index.column() == 1) {
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            value = spin->value();
    } else if (index.column() == 2) {
        if (auto *slider = qobject_cast<QSlider *>(editor))
            value = slider->value();
    }
    if (value < 0)
        return;
    channels->setChannelValue(quint8(index.row()), quint8(value));
    m_updating = true;
    emit channels->dataChanged(channels->index(index.row(), 1), channels->index(index.row(), 2));
    m_updating = false;
}

void DmxTestChannelsModelDelegate::changeChannelValue(int value)
{
    if (auto *editor = qobject_cast<QWidget *>(sender()))
        emit commitData(editor);
    emit channelValueChanged(value);
}
