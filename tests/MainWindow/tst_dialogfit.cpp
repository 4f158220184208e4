// Every edit dialog of the trees fits what it shows at the size it opens at on
// a 1280 x 800 screen: no label, field or table column cut, none outside the
// window or outside a view that does not scroll its way. The offscreen screen
// is smaller (800 x 600), and a window opens at no more than two thirds of its
// screen unless its content needs more: what fits here fits there.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <ctime>

#include "../OHOVIZ/hovizimagedb.h"
#include "mainwindow.h"
#include "ovclock.h"
#include "paramformwindow.h"
#include "tst_dialogroundtrip_site.h"
#include "windowtesthome.h"

namespace {

// the smallest screen the program is laid out for
const QSize kScreen(1280, 800);

QString nameOf(const QWidget *w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char(' ') + w->objectName();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        name += QStringLiteral(" \"%1\"").arg(label->text());
    else if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        name += QStringLiteral(" \"%1\"").arg(edit->text());
    else if (const auto *combo = qobject_cast<const QComboBox *>(w))
        name += QStringLiteral(" \"%1\"").arg(combo->currentText());
    return name;
}

// The width the widget's text needs beyond what it has, 0 when it fits.
int textShortfall(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        // a wrapping label grows in height, a rich one lays its text out itself
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText
            || Qt::mightBeRichText(label->text()))
            return 0;
        return label->minimumSizeHint().width() - label->width();
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return 0;
        const QMargins text = edit->textMargins();
        // what QLineEdit keeps around its text: the frame and 2 px each side
        const int room = edit->contentsRect().width() - text.left() - text.right() - 2 * 2
                - (edit->hasFrame() ? 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0);
        return edit->fontMetrics().horizontalAdvance(edit->text()) - room;
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
        if (combo->currentText().isEmpty() || combo->isEditable())
            return 0;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const int icon = combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4;
        return combo->fontMetrics().horizontalAdvance(combo->currentText()) + icon - field.width();
    }
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return spin->minimumSizeHint().width() - spin->width();
    return 0;
}

// What cuts the widget's rect: the first ancestor whose visible area does not
// hold it, or null. A scroll area's viewport cuts only the ways it cannot scroll.
const QWidget *cutBy(const QWidget *w, const QWidget *window)
{
    QRect rect(QPoint(0, 0), w->size());
    const QWidget *child = w;
    for (const QWidget *parent = w->parentWidget(); parent; child = parent, parent = parent->parentWidget()) {
        rect.translate(child->pos());
        if (child->isWindow())
            break;
        QRect visible(QPoint(0, 0), parent->size());
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
            area && area->viewport() == parent) {
            if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && area->horizontalScrollBar()->maximum() > 0)
                visible.setLeft(rect.left()), visible.setRight(rect.right());
            if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && area->verticalScrollBar()->maximum() > 0)
                visible.setTop(rect.top()), visible.setBottom(rect.bottom());
        }
        if (!visible.contains(rect))
            return parent;
        // what the view scrolls to is in sight as far as the view is
        rect &= QRect(QPoint(0, 0), parent->size());
        if (rect.isEmpty())
            return nullptr;
        if (parent == window)
            break;
    }
    return nullptr;
}

// The columns of a table whose title is cut, or which run past a view that
// does not scroll sideways.
QStringList cutColumns(const QTableView *table)
{
    QStringList out;
    const QHeaderView *header = table->horizontalHeader();
    if (!header->isVisible())
        return out;
    const bool scrolls = table->horizontalScrollBar()->maximum() > 0;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const QString title = table->model()->headerData(i, Qt::Horizontal).toString();
        const int left = header->sectionViewportPosition(i);
        if (!scrolls && left + header->sectionSize(i) > table->viewport()->width() + 1)
            out << QStringLiteral("column %1 \"%2\" past the view's right edge").arg(i).arg(title);
        else if (!title.isEmpty()
                 && header->fontMetrics().horizontalAdvance(title) + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header)
                         > header->sectionSize(i))
            out << QStringLiteral("column %1 \"%2\" title cut in its %3 px").arg(i).arg(title).arg(header->sectionSize(i));
    }
    return out;
}

// Every visible label, field, spin box and table column the dialog shows that
// is cut or out of sight.
QStringList misfits(QDialog *dialog)
{
    QStringList out;
    if (dialog->width() > kScreen.width() || dialog->height() > kScreen.height())
        out << QStringLiteral("opens %1 x %2, larger than the screen").arg(dialog->width()).arg(dialog->height());
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != dialog)
            continue;
        const bool field = qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                || qobject_cast<QAbstractSpinBox *>(w);
        // a spin box's or a combo's own line edit is the field itself
        if (!field || qobject_cast<QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        // the inner widgets of item views (editors, headers) are the view's
        bool inView = false;
        for (QWidget *p = w->parentWidget(); p && p != dialog; p = p->parentWidget())
            inView = inView || qobject_cast<QAbstractItemView *>(p);
        if (inView)
            continue;
        if (const int shortfall = textShortfall(w); shortfall > 0)
            out << QStringLiteral("%1 cut: %2 px short of its %3 px").arg(nameOf(w)).arg(shortfall).arg(w->width());
        else if (const QWidget *by = cutBy(w, dialog))
            out << QStringLiteral("%1 outside %2").arg(nameOf(w), nameOf(by));
    }
    for (QTableView *table : dialog->findChildren<QTableView *>())
        if (table->isVisible() && table->model())
            for (const QString &column : cutColumns(table))
                out << QStringLiteral("%1: %2").arg(nameOf(table), column);
    return out;
}

// Nodes whose dialog does not come up on the small site, and why; matched on
// the start of the label.
const QPair<const char *, const char *> kNoDialog[] = {
    {"link Input 1 [257-1] -> Ir emitter", "the IR emitter of the site has learned no code for the link to send"},
};

QString noDialogReason(const QString &label)
{
    for (const auto &out : kNoDialog)
        if (label.startsWith(QLatin1String(out.first)))
            return QString::fromLatin1(out.second);
    return QString();
}

} // namespace

class TestDialogFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyDialogFits_data();
    void everyDialogFits();

private:
    BuiltSite m_site;
};

void TestDialogFit::initTestCase()
{
    QString why;
    QVERIFY2(m_site.open(&why), qPrintable(why));
}

void TestDialogFit::cleanupTestCase()
{
    m_site.close();
}

void TestDialogFit::everyDialogFits_data()
{
    addTargetRows(m_site.targets);
}

void TestDialogFit::everyDialogFits()
{
    QFETCH(int, target);
    if (const QString reason = noDialogReason(m_site.targets.at(target).label); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QStringList found;
    QString dialogClass;
    const OpenedDialog opened = openTargetDialog(*m_site.window, m_site.targets.at(target), [&](QDialog *d) {
        // laid out as it is first painted
        QCoreApplication::processEvents();
        dialogClass = QString::fromLatin1(d->metaObject()->className());
        found = misfits(d);
        d->reject();
    });
    QVERIFY2(opened.ran, "no dialog came up");
    // each on a line of its own: a long message is cut
    for (const QString &misfit : qAsConst(found))
        qWarning().noquote() << "MISFIT" << dialogClass << "|" << misfit;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1: %2 widgets cut or out of sight, first: %3")
                                              .arg(dialogClass)
                                              .arg(found.size())
                                              .arg(found.value(0))));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestDialogFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    QStringList arguments = app.arguments();
    if (!arguments.contains(QStringLiteral("-maxwarnings")))
        arguments << QStringLiteral("-maxwarnings") << QStringLiteral("0");
    return QTest::qExec(&test, arguments);
}
#include "tst_dialogfit.moc"
