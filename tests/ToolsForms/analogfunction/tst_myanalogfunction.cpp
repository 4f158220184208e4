// The analog function editor on a real installation: rows and buttons,
// New's proposed name, what Save stores and marks, Delete refused for a
// function a link follows.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QGroupBox>
#include <QTableWidget>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtTest>

#include "IoObj/qbaseio.h"
#include "IoObj/qin10vio.h"
#include "LinkObj/qlinkanalogio.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/myfunctionclass.h"
#include "myanalogfunction.h"
#include "myanalogfunctionview.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

class TestMyAnalogFunction : public QObject {
    Q_OBJECT

    std::unique_ptr<MyOifManager> oif;

    MyFunctionClass *addFunction(const QString &name, const QList<QPair<int, int>> &points)
    {
        MyFunctionClass function;
        function.setName(name);
        function.clearSelectedValues();
        for (const auto &point : points)
            function.fillSelectedValueatIndex(quint8(point.second), qint8(point.first));
        return oif->getGlobalData()->getFunctionPtrById(oif->getGlobalData()->addFunction(function));
    }
    template<typename T>
    static T *w(QWidget *dialog, const char *name)
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    static QPushButton *button(QWidget *dialog, const char *name) { return w<QPushButton>(dialog, name); }
    static QListWidget *list(QWidget *dialog) { return w<QListWidget>(dialog, "listWidgetFunction"); }
    static MyAnalogFunctionView *chart(QWidget *dialog)
    {
        return w<MyAnalogFunctionView>(dialog, "graphicsViewFunction");
    }
    static QStringList rowTexts(QWidget *dialog)
    {
        QStringList out;
        for (int row = 0; row < list(dialog)->count(); ++row)
            out << list(dialog)->item(row)->text();
        return out;
    }

private slots:
    void init()
    {
        oif.reset(new MyOifManager);
        oif->setModified(false);
    }
    void cleanup() { oif.reset(); }

    void preselectedFunctionIsShownWithButtonsOff()
    {
        addFunction(QStringLiteral("Slow"), {{0, 0}, {100, 100}});
        MyFunctionClass *steep = addFunction(QStringLiteral("Steep"), {{0, 0}, {20, 80}, {100, 100}});
        MyAnalogFunction dialog(nullptr, oif.get(), steep);
        QCOMPARE(dialog.getCurrentFunction(), steep);
        QCOMPARE(list(&dialog)->currentRow(), 1);
        QCOMPARE(w<QLineEdit>(&dialog, "lineEditFunctionName")->text(), QStringLiteral("Steep"));
        QCOMPARE(w<QGroupBox>(&dialog, "groupBox")->title(), QStringLiteral("Steep"));
        QCOMPARE(chart(&dialog)->getSeries()->count(), 3);
        QCOMPARE(w<QTableWidget>(&dialog, "tableWidgetFunction")->rowCount(), 3);
        QCOMPARE(w<QTableWidget>(&dialog, "tableWidgetFunction")->item(1, 1)->text(), QStringLiteral("80"));
        QVERIFY(!button(&dialog, "pushButtonDelete")->isEnabled());
        QVERIFY(!button(&dialog, "pushButtonSave")->isEnabled());
        list(&dialog)->setCurrentRow(0);
        list(&dialog)->setCurrentRow(1);
        QVERIFY(button(&dialog, "pushButtonDelete")->isEnabled());
    }

    void nothingPreselected_data()
    {
        QTest::addColumn<bool>("foreign");
        QTest::newRow("null") << false;
        QTest::newRow("not in the installation") << true;
    }
    void nothingPreselected()
    {
        QFETCH(bool, foreign);
        addFunction(QStringLiteral("Slow"), {{0, 0}});
        MyFunctionClass outsider;
        MyAnalogFunction dialog(nullptr, oif.get(), foreign ? &outsider : nullptr);
        QCOMPARE(list(&dialog)->currentRow(), -1);
        QVERIFY(!dialog.getCurrentFunction());
        QVERIFY(!chart(&dialog)->getSeries());
        QCOMPARE(w<QTableWidget>(&dialog, "tableWidgetFunction")->rowCount(), 0);
        QVERIFY(!button(&dialog, "pushButtonSave")->isEnabled());
        QVERIFY(!button(&dialog, "pushButtonDelete")->isEnabled());
        QVERIFY(button(&dialog, "PushButtonNew")->isEnabled());
    }

    // New proposes the next number even when a function has that name; its
    // save adds a row at the end and marks the installation.
    void newFunctionIsAddedOnSave()
    {
        for (const char *name : {"A", "Function #4", "C"})
            addFunction(QLatin1String(name), {{0, 0}});
        MyAnalogFunction dialog(nullptr, oif.get(), nullptr);
        button(&dialog, "PushButtonNew")->click();
        QCOMPARE(w<QLineEdit>(&dialog, "lineEditFunctionName")->text(), QStringLiteral("Function #4"));
        QCOMPARE(chart(&dialog)->getSeries()->count(), 1);
        chart(&dialog)->setPoint(60, 30);
        emit chart(&dialog)->chartChanged(); // as a click on the chart does
        button(&dialog, "pushButtonSave")->click();
        QCOMPARE(rowTexts(&dialog), (QStringList{"A", "Function #4", "C", "Function #4"}));
        QCOMPARE(list(&dialog)->currentRow(), 3);
        QCOMPARE(oif->getGlobalData()->getNumberOfItem(MyGlobalData::TableFunction), 4);
        const MyFunctionClass *added = dialog.getCurrentFunction();
        QCOMPARE(added->getSelectedValues()[60], quint8(30));
        QCOMPARE(added->getFunctionType(), int(MyFunctionClass::FunctionLine));
        QVERIFY(oif->isModified());
    }

    // Only the drawn points are stored; the curve is computed from them.
    void pointsAreStoredByInput()
    {
        MyFunctionClass *function = addFunction(QStringLiteral("F"), {{0, 0}, {100, 100}});
        MyAnalogFunction dialog(nullptr, oif.get(), function);
        QtCharts::QLineSeries one;
        one.append(40, 70);
        chart(&dialog)->setSeries(one);
        emit chart(&dialog)->chartChanged();
        button(&dialog, "pushButtonSave")->click();
        for (int x = 0; x < MyFunctionClass::kPointCount; ++x)
            QCOMPARE(function->getSelectedValues()[x], quint8(x == 40 ? 70 : 255));
        QCOMPARE(function->getValues()[40], quint8(70));
        QVERIFY(oif->isModified());
    }

    void renamedFunctionsRowFollows()
    {
        MyFunctionClass *function = addFunction(QStringLiteral("Old"), {{0, 0}});
        MyAnalogFunction dialog(nullptr, oif.get(), function);
        w<QLineEdit>(&dialog, "lineEditFunctionName")->setText(QStringLiteral("New name"));
        emit chart(&dialog)->chartChanged();
        button(&dialog, "pushButtonSave")->click();
        QCOMPARE(function->getName(), QStringLiteral("New name"));
        QCOMPARE(rowTexts(&dialog), QStringList{"New name"});
        QCOMPARE(w<QGroupBox>(&dialog, "groupBox")->title(), QStringLiteral("New name"));
    }

    // The "Functions" record keeps 16 bytes of a name: the box takes 16
    // characters, "é" among them, and refuses the next one.
    void nameTakesWhatTheRecordKeeps()
    {
        MyFunctionClass *function = addFunction(QStringLiteral("Old"), {{0, 0}});
        MyAnalogFunction dialog(nullptr, oif.get(), function);
        auto *name = w<QLineEdit>(&dialog, "lineEditFunctionName");
        name->clear();
        const QString typed = QString::fromUtf8("éàçü") + QString(13, QLatin1Char('x'));
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(name->text(), typed.left(16));
        emit chart(&dialog)->chartChanged();
        button(&dialog, "pushButtonSave")->click();
        QCOMPARE(function->getName(), typed.left(16));
    }

    void deleteEmptiesTheViewAndMarks()
    {
        addFunction(QStringLiteral("Keep"), {{0, 0}});
        MyFunctionClass *gone = addFunction(QStringLiteral("Gone"), {{0, 0}, {50, 50}});
        MyAnalogFunction dialog(nullptr, oif.get(), gone);
        list(&dialog)->setCurrentRow(0);
        list(&dialog)->setCurrentRow(1);
        button(&dialog, "pushButtonDelete")->click();
        QCOMPARE(rowTexts(&dialog), QStringList{"Keep"});
        QCOMPARE(list(&dialog)->currentRow(), -1);
        QVERIFY(!dialog.getCurrentFunction());
        QVERIFY(!chart(&dialog)->getSeries());
        QCOMPARE(w<QTableWidget>(&dialog, "tableWidgetFunction")->rowCount(), 0);
        QCOMPARE(oif->getGlobalData()->getNumberOfItem(MyGlobalData::TableFunction), 1);
        QVERIFY(oif->isModified());
        list(&dialog)->setCurrentRow(0);
        QCOMPARE(dialog.getCurrentFunction()->getName(), QStringLiteral("Keep"));
    }

    void functionALinkFollowsCannotBeDeleted()
    {
        MyFunctionClass *used = addFunction(QStringLiteral("Used"), {{0, 0}});
        QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOza10j02, 0x1F000001, QVersionNumber(1, 0), 0));
        QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOjoq01, 0x2A000001, QVersionNumber(3, 2), 0));
        QBaseModule *inputs = oif->getModuleList().at(oif->getModuleList().size() - 2);
        QBaseModule *dimmer = oif->getModuleList().last();
        auto *input = dynamic_cast<QIn10VIo *>(inputs->getIo(0));
        QVERIFY(input);
        auto *link = new QLinkAnalogIo(oif.get(), nullptr, 0, input, dimmer->getIo(0));
        link->setInputEvent(QBaseLink::EventAnalogFunction);
        link->setAction(QBaseLinkDefs::EnumCommand(63));
        QVERIFY(link->setExtraData(44, used->getId()));
        QVERIFY(input->addLink(link, false));

        MyAnalogFunction dialog(nullptr, oif.get(), nullptr);
        list(&dialog)->setCurrentRow(0);
        QVERIFY(!button(&dialog, "pushButtonDelete")->isEnabled());
    }

    void deleteSectionRemovesTheSelectedPoint()
    {
        MyFunctionClass *function = addFunction(QStringLiteral("F"), {{0, 0}, {50, 50}, {100, 100}});
        MyAnalogFunction dialog(nullptr, oif.get(), function);
        dialog.resize(795, 685);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        MyAnalogFunctionView *view = chart(&dialog);
        const QPointF inChart = view->chart()->mapToPosition(QPointF(75.5, 20.5));
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, view->mapFromScene(view->chart()->mapToScene(inChart)));
        QCOMPARE(view->getSelectedIndex(), 1);
        QMetaObject::invokeMethod(&dialog, "cb_deletePoint");
        QCOMPARE(view->getSeries()->count(), 2);
        QCOMPARE(w<QTableWidget>(&dialog, "tableWidgetFunction")->rowCount(), 2);
        QVERIFY(button(&dialog, "pushButtonSave")->isEnabled());
    }
};

QTEST_MAIN(TestMyAnalogFunction)
#include "tst_myanalogfunction.moc"
