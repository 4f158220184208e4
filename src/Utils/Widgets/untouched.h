#ifndef UNTOUCHED_H
#define UNTOUCHED_H

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QHash>
#include <QLineEdit>
#include <QObject>
#include <QSet>
#include <QSpinBox>
#include <QVariant>

#include <functional>
#include <memory>

// A stored value a box cannot show (outside its range, its list or its
// grid, or a null time) is shown as the box's nearest value. OK keeps the
// stored value while the installer has not edited the box, and writes what
// the box shows once he did, even when he typed the very text it showed:
// what counts is that he edited it, not what it holds at OK.
namespace Untouched {

// How a box holding a kept value is painted, `kind` being its class name.
inline QString keptStyleSheet(const QString &kind)
{
    return kind + QStringLiteral(" { background-color: #FFE4B5; font-style: italic; }");
}

inline QString keptToolTip(const QString &stored)
{
    return QCoreApplication::translate("Untouched", "Stored value %1, kept until you edit this box").arg(stored);
}

class Edits : public QObject {
public:
    explicit Edits(QObject *parent = nullptr) : QObject(parent) {}

    // Called once the box shows the stored value: from then on, typing,
    // pasting or deleting in it, stepping it or turning the wheel on it is
    // an edit.
    void watch(QAbstractSpinBox *box)
    {
        const auto edited = [this, box] { m_edited.insert(box); };
        if (auto *text = box->findChild<QLineEdit *>())
            connect(text, &QLineEdit::textEdited, this, edited);
        if (auto *spin = qobject_cast<QSpinBox *>(box))
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, edited);
        else if (auto *real = qobject_cast<QDoubleSpinBox *>(box))
            connect(real, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, edited);
        else if (auto *time = qobject_cast<QDateTimeEdit *>(box))
            connect(time, &QDateTimeEdit::dateTimeChanged, this, edited);
    }
    // A box given a stored value beyond its range: watched, and while the
    // installer has not edited it painted as a kept value, its tool tip
    // naming the value OK keeps.
    void watch(QSpinBox *box, qint64 stored)
    {
        watch(static_cast<QAbstractSpinBox *>(box));
        if (box->value() == stored)
            return;
        paintKept(box, QStringLiteral("QSpinBox"), QString::number(stored));
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), box, [box] { unpaintKept(box); });
    }
    // The same for a box of decimals. A stored value within its range that
    // it rounds to its decimals is no kept value: the box shows it as near
    // as it can, and is not painted.
    void watch(QDoubleSpinBox *box, double stored)
    {
        watch(static_cast<QAbstractSpinBox *>(box));
        if (!beyondRange(box, stored))
            return;
        paintKept(box, QStringLiteral("QDoubleSpinBox"), QString::number(stored));
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), box, [box] { unpaintKept(box); });
    }
    static bool beyondRange(const QDoubleSpinBox *box, double stored)
    {
        return !(stored >= box->minimum() && stored <= box->maximum());
    }
    // A time edit given a stored time it does not show (beyond its range,
    // or finer than its sections): watched, and painted as a kept value
    // while untouched. A time not set is the dialog's (Untouched::Dialog),
    // not painted here.
    void watch(QDateTimeEdit *box, const QTime &stored)
    {
        watch(static_cast<QAbstractSpinBox *>(box));
        if (!stored.isValid() || box->time() == stored)
            return;
        paintKept(box, QString::fromLatin1(box->metaObject()->className()), shownTime(box, stored));
        connect(box, &QDateTimeEdit::dateTimeChanged, box, [box] { unpaintKept(box); });
    }
    // `stored` in the box's own format, unless that format would hide part
    // of it (the hours of a minutes and seconds box).
    static QString shownTime(const QDateTimeEdit *box, const QTime &stored)
    {
        const QString shown = stored.toString(box->displayFormat());
        return QTime::fromString(shown, box->displayFormat()) == stored ? shown : stored.toString(Qt::ISODate);
    }
    // A slider: moved by the mouse, the keys or the wheel.
    void watch(QAbstractSlider *slider)
    {
        connect(slider, &QAbstractSlider::valueChanged, this, [this, slider] { m_edited.insert(slider); });
        connect(slider, &QAbstractSlider::actionTriggered, this, [this, slider] { m_edited.insert(slider); });
    }

    // A list: an entry chosen by the installer (not one the program set).
    void watch(QComboBox *list)
    {
        connect(list, QOverload<int>::of(&QComboBox::activated), this, [this, list] { m_edited.insert(list); });
    }
    // A list that shows no entry for a stored value none of its entries
    // carries: painted as a kept value while `kept`, its tool tip naming
    // `stored`, and its own look again once not. For a list that shows the
    // value of what is chosen elsewhere (a screen's tile), asked each time.
    static void showKept(QComboBox *list, bool kept, const QString &stored)
    {
        unpaintKept(list);
        if (kept)
            paintKept(list, QStringLiteral("QComboBox"), stored);
    }
    // A list that shows no entry for its stored value: painted as a kept
    // value, its tool tip naming `stored`, until an entry is chosen.
    static void showKeptUntilChosen(QComboBox *list, const QString &stored)
    {
        if (list->currentIndex() >= 0)
            return;
        paintKept(list, QStringLiteral("QComboBox"), stored);
        QObject::connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), list, [list](int index) {
            if (index >= 0)
                unpaintKept(list);
        });
    }
    bool edited(const QObject *box) const { return m_edited.contains(box); }
    // A box the dialog writes as it shows from now on, since an edit of
    // another needs it (a bound): counted as edited, no longer painted.
    void takeAsEdited(QWidget *box)
    {
        m_edited.insert(box);
        unpaintKept(box);
    }

    // What OK writes for a box of decimals given `stored`: the stored value
    // while it lies beyond the box's range and the box is untouched, else
    // the box's.
    double keep(const QDoubleSpinBox *box, double stored) const
    {
        return beyondRange(box, stored) && !edited(box) ? stored : box->value();
    }

    // The stored value while the box is untouched, else the box's.
    template <typename Value>
    Value keep(const QObject *box, const Value &stored, const Value &written) const
    {
        return edited(box) ? written : stored;
    }

private:
    // Paints the box as holding a kept value until unpaintKept.
    static void paintKept(QWidget *box, const QString &kind, const QString &stored)
    {
        box->setProperty(kKeptStyle, box->styleSheet());
        box->setProperty(kKeptToolTip, box->toolTip());
        box->setStyleSheet(keptStyleSheet(kind));
        box->setToolTip(keptToolTip(stored));
        if (!qobject_cast<QAbstractSpinBox *>(box))
            return;
        if (auto *text = box->findChild<QLineEdit *>())
            QObject::connect(text, &QLineEdit::textEdited, box, [box] { unpaintKept(box); });
    }
    // The installer edited the box: its own style and tool tip come back.
    static void unpaintKept(QWidget *box)
    {
        const QVariant style = box->property(kKeptStyle);
        if (!style.isValid())
            return;
        box->setStyleSheet(style.toString());
        box->setToolTip(box->property(kKeptToolTip).toString());
        box->setProperty(kKeptStyle, QVariant());
        box->setProperty(kKeptToolTip, QVariant());
    }
    static constexpr const char *kKeptStyle = "untouchedKeptStyleSheet";
    static constexpr const char *kKeptToolTip = "untouchedKeptToolTip";

    QSet<const QObject *> m_edited;
};

// Line edits that show a stored text their rules refuse (a pattern, an
// address a module may not take, a length): painted as kept while the
// installer has not typed in them, and OK keeps the stored text meanwhile.
// Their state is the dialog's colouring, which asks isKept first and then
// paints with paint(); once the installer types, `recolour` hands the box
// back to that colouring.
class Texts : public QObject {
public:
    explicit Texts(QObject *parent = nullptr) : QObject(parent) {}

    // `shown` names the stored value in the tool tip (a secret is not
    // shown), `why` says what the rules refuse.
    void keep(QLineEdit *edit, const QString &stored, const QString &shown, const QString &why,
              const std::function<void()> &recolour)
    {
        if (m_kept.contains(edit))
            return;
        m_kept.insert(edit, {stored, edit->toolTip(),
                             keptToolTip(shown) + (why.isEmpty() ? QString() : QLatin1Char('\n') + why),
                             connect(edit, &QLineEdit::textEdited, this, [this, edit, recolour] {
                                 release(edit);
                                 if (recolour)
                                     recolour();
                             })});
        paint(edit);
    }
    bool isKept(const QLineEdit *edit) const { return m_kept.contains(edit); }
    // The stored text while kept, else the box's.
    QString text(const QLineEdit *edit) const
    {
        const auto it = m_kept.constFind(edit);
        return it == m_kept.cend() ? edit->text() : it->stored;
    }
    void paint(QLineEdit *edit) const
    {
        const auto it = m_kept.constFind(edit);
        if (it == m_kept.cend())
            return;
        edit->setStyleSheet(keptStyleSheet(QStringLiteral("QLineEdit")));
        edit->setToolTip(it->toolTip);
    }
    // The box holds no kept value any more: its own tool tip comes back,
    // its style is the colouring's again.
    void release(QLineEdit *edit)
    {
        const auto it = m_kept.find(edit);
        if (it == m_kept.end())
            return;
        disconnect(it->edited);
        edit->setToolTip(it->ownToolTip);
        if (edit->styleSheet() == keptStyleSheet(QStringLiteral("QLineEdit")))
            edit->setStyleSheet(QString());
        m_kept.erase(it);
    }

private:
    struct Kept {
        QString stored;
        QString ownToolTip;
        QString toolTip;
        QMetaObject::Connection edited;
    };
    QHash<const QLineEdit *, Kept> m_kept;
};

} // namespace Untouched

#endif // UNTOUCHED_H
