/*
 * Checks the start time and temperature cells of the profile table by driving a chart view, model
 * and table wired together. TableFixture turns spans of start hour, end hour and temperature into
 * series in the model, edit() pushes a typed value through the table's delegate, and spans() reads
 * the model back for comparison. Hours are decimal, so 6:30 is 6.5. One data-driven test also
 * sends the edited ranges through a profile item and loads them again.
 */
#include <QtTest>

#include <QDialog>
#include <QDoubleSpinBox>
#include <QStyleOptionViewItem>
#include <QTimeEdit>

#include "globalclass/mytempprofileitem.h"
#include "mytemperaturechart.h"
#include "mytemperaturechartview.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperatureseries.h"
#include "mytemperaturetableview.h"

namespace {

using Span = std::tuple<double, double, double>;

// Members are destroyed in reverse order, so the table goes before the model it shows and the
// model before the chart view it draws on.
struct TableFixture {
    MyTemperatureChartView chart;
    MyTemperatureProfileModel model;
    MyTemperatureTableView table;
    TableFixture(const QList<Span> &spans)
    {
        MyTemperatureChart::setAnimationsEnabled(false);
        chart.setModel(&model);
        model.setChartView(&chart);
        table.setModel(&model);
        for (const Span &span : spans) {
            auto *range = new MyTemperatureSeries(chart.getChart());
            const double t = std::get<2>(span);
            // The rectangle's y is the temperature and its negative height brings the other edge
            // to -20: {8, 22, 20} gives x 8, width 14, y 20, height -40.
            range->setRect(QRectF(std::get<0>(span), t, std::get<1>(span) - std::get<0>(span), -20 - t), false, false);
            model.addSeries(range, true);
        }
    }
    QList<Span> spans() const
    {
        QList<Span> result;
        for (const MyTemperatureSeries *range : model.getSeriesList())
            result << Span(range->getStartTime(), range->getEndTime(), range->getTemperature());
        return result;
    }
    // Edits one cell as the table's delegate does.
    template <typename Editor, typename Value>
    Editor *edit(int row, int column, Value value, bool commit = true)
    {
        const QModelIndex index = model.index(row, column);
        QWidget *widget = table.itemDelegate()->createEditor(&table, QStyleOptionViewItem(), index);
        // A delegate that makes another kind of editor gives null here; nothing is then written to
        // the model and the caller receives the null.
        auto *editor = qobject_cast<Editor *>(widget);
        table.itemDelegate()->setEditorData(widget, index);
        if (editor && commit) {
            // QTimeEdit takes a QTime and QDoubleSpinBox a double, so the branch that does not fit
            // the editor must be dropped at compile time.
            if constexpr (std::is_same_v<Editor, QTimeEdit>)
                editor->setTime(value);
            else
                editor->setValue(value);
            table.itemDelegate()->setModelData(widget, &model, index);
        }
        return editor;
    }
};

// The ranges run from 0:00 to 24:00 in order, each starting where the one
// before ended.
bool coversTheDay(const QList<Span> &spans)
{
    // Ends are compared exactly, without tolerance. {0, 8}, {8, 22}, {22, 24} carries end through
    // 8 and 22 to 24; an empty list leaves it at 0 and fails.
    double end = 0.0;
    for (const Span &span : spans) {
        if (std::get<0>(span) != end || std::get<1>(span) <= std::get<0>(span))
            return false;
        end = std::get<1>(span);
    }
    return end == 24.0;
}

using Edit = QPair<int, QTime>; // row, typed start time

} // namespace

// The macro specialises a global Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Span)
Q_DECLARE_METATYPE(QList<Edit>)

class TestMyTemperatureTableView : public QObject
{
    Q_OBJECT

private slots:
    // A start time moved earlier cuts the previous range; the editor keeps
    // each neighbour at least a minute.
    void editingAStartTime()
    {
        TableFixture f({{0, 8, 16}, {8, 22, 20}, {22, 24, 16}});
        // Not committed, so the limits are read while row 1 still starts at 8:00. They lie a
        // minute after the previous start, 0:00, and a minute before the row's own end, 22:00.
        auto *editor = f.edit<QTimeEdit>(1, 1, QTime(6, 30), false);
        QVERIFY(editor);
        QCOMPARE(editor->minimumTime(), QTime(0, 1));
        QCOMPARE(editor->maximumTime(), QTime(21, 59));
        QCOMPARE(editor->time(), QTime(8, 0));
        f.edit<QTimeEdit>(1, 1, QTime(6, 30));
        QCOMPARE(f.spans(), (QList<Span>{{0, 6.5, 16}, {6.5, 22, 20}, {22, 24, 16}}));
    }

    void editingTheFirstStartTime()
    {
        TableFixture f({{0, 8, 16}, {8, 24, 20}});
        // Moving the first start to 1:00 would leave the day open from 0:00, so a new range at 0
        // degrees fills that hour.
        f.edit<QTimeEdit>(0, 1, QTime(1, 0));
        QCOMPARE(f.spans(), (QList<Span>{{0, 1, 0}, {1, 8, 16}, {8, 24, 20}}));
    }

    // A typed temperature keeps its decimal; equal neighbours merge.
    void editingATemperature()
    {
        TableFixture f({{0, 8, 16}, {8, 22, 20}, {22, 24, 16}});
        f.edit<QDoubleSpinBox>(1, 2, 21.5);
        QCOMPARE(f.spans(), (QList<Span>{{0, 8, 16}, {8, 22, 21.5}, {22, 24, 16}}));
        // 16 equals the neighbours on both sides, so three ranges become one.
        f.edit<QDoubleSpinBox>(1, 2, 16.0);
        QCOMPARE(f.spans(), (QList<Span>{{0, 24, 16}}));
    }

    void editedProfileReopensAsSaved_data()
    {
        QTest::addColumn<QList<Edit>>("edits");
        QTest::addColumn<QStringList>("starts");
        QTest::newRow("odd minute") << QList<Edit>{{1, QTime(10, 11)}} << QStringList{"0:00", "10:11", "22:00"};
        QTest::newRow("first range a minute late")
            << QList<Edit>{{0, QTime(0, 1)}} << QStringList{"0:00", "0:01", "8:00", "22:00"};
        // 7:09 is 7.15 hours and 21:20 is 21.333..., neither exact in binary, so cutting off
        // instead of rounding can lose a minute.
        QTest::newRow("minutes that read back early")
            << QList<Edit>{{1, QTime(7, 9)}, {2, QTime(21, 20)}} << QStringList{"0:00", "7:09", "21:20"};
        QTest::newRow("first range off the grid")
            << QList<Edit>{{0, QTime(2, 13)}} << QStringList{"0:00", "2:13", "8:00", "22:00"};
    }

    // What the table shows after typed start times is what Save stores and
    // what the profile shows again when it is reopened: the same minutes, no
    // extra range, no overlap, no hole.
    void editedProfileReopensAsSaved()
    {
        QFETCH(QList<Edit>, edits);
        QFETCH(QStringList, starts);
        TableFixture f({{0, 8, 16}, {8, 22, 20}, {22, 24, 18}});
        for (const Edit &edit : edits)
            f.edit<QTimeEdit>(edit.first, 1, edit.second);
        QStringList shown;
        for (int row = 0; row < f.model.rowCount(); ++row)
            shown << f.model.data(f.model.index(row, 1)).toString();
        QCOMPARE(shown, starts);
        const QList<Span> edited = f.spans();
        QVERIFY(coversTheDay(edited));

        QExplicitlySharedDataPointer<MyTempProfileItem> saved(new MyTempProfileItem);
        saved->setPlages(f.model.getPlageList());
        for (int row = 0; row < starts.size(); ++row)
            QCOMPARE(saved->getPlages().at(row).getTime().toString(QStringLiteral("H:mm")), starts.at(row));
        // Loading replaces the edited ranges by those rebuilt from the saved start times, and the
        // doubles have to come out equal.
        f.model.loadProfile(saved);
        QCOMPARE(f.spans(), edited);
    }

    void removeAndKeys()
    {
        TableFixture f({{0, 8, 16}, {8, 24, 20}});
        QSignalSpy activated(&f.table, &QAbstractItemView::activated);
        f.table.selectRow(0);
        // Row 0 is already the top, so Up cannot move the selection, yet activated is still sent.
        QTest::keyClick(&f.table, Qt::Key_Up);
        QCOMPARE(activated.size(), 1);
        QCOMPARE(f.table.currentIndex().row(), 0);
        f.table.selectRow(1);
        f.table.getMenu()->getRemoveAction()->trigger();
        QCOMPARE(f.spans(), (QList<Span>{{0, 24, 16}}));
        f.table.selectRow(0);
        f.table.getMenu()->getRemoveAction()->trigger();
        QVERIFY(f.model.isEmpty());
    }

    // Keys other than Up and Down do nothing in the table and reach the
    // window: Escape closes it as from any other field.
    void otherKeysReachTheWindow()
    {
        QDialog window;
        TableFixture f({{0, 8, 16}, {8, 24, 20}});
        f.table.setParent(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        f.table.setFocus();
        f.table.selectRow(1);
        QTest::keyClick(&f.table, Qt::Key_Home);
        QCOMPARE(f.table.currentIndex().row(), 1);
        QVERIFY(window.isVisible());
        QTest::keyClick(&f.table, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        f.table.setParent(nullptr);
    }
};

QTEST_MAIN(TestMyTemperatureTableView)
#include "tst_mytemperaturetableview.moc"
