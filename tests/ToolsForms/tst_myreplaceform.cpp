// Choosing the module that replaces another: among candidates or by number.
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

#include "ModuleObj/qbasemoduledefs.h"
#include "myreplaceform.h"

namespace {

MyReplacedCardInfo entry(quint32 card, const QString &name = QString())
{
    MyReplacedCardInfo e;
    e.setCard(card);
    e.setName(name);
    e.setVersion(QVersionNumber(2, 1));
    return e;
}

} // namespace

class TestMyReplaceForm : public QObject {
    Q_OBJECT
private slots:
    void withoutCandidatesTheNumberIsTyped()
    {
        MyReplaceForm form(nullptr, {}, entry((33u << 24) | 55, QStringLiteral("Kitchen")));
        form.show();
        auto *spin = form.findChild<QSpinBox *>(QStringLiteral("spinBoxReplace"));
        QVERIFY(spin->isVisible());
        QVERIFY(!form.findChild<QComboBox *>(QStringLiteral("comboReplace"))->isVisible());
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("labelModule"))->text(), QStringLiteral("Kitchen"));
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 9999999);
        spin->setValue(1234);
        QCOMPARE(form.getNewCard(), (33u << 24) + 1234);
        QCOMPARE(form.getReplaceIndex(), -1);
    }

    void candidatesAreListedInOrder()
    {
        const QList<MyReplacedCardInfo> candidates{entry((9u << 24) | 7), entry((9u << 24) | 3)};
        MyReplaceForm form(nullptr, candidates, entry((9u << 24) | 1));
        form.show();
        auto *combo = form.findChild<QComboBox *>(QStringLiteral("comboReplace"));
        QVERIFY(combo->isVisible());
        QVERIFY(!form.findChild<QSpinBox *>(QStringLiteral("spinBoxReplace"))->isVisible());
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(1), QBaseModuleDefs::getModuleNameWithSerial((9u << 24) | 3, QVersionNumber(2, 1)));
        QCOMPARE(form.getReplaceIndex(), 0);
        combo->setCurrentIndex(1);
        QCOMPARE(form.getReplaceIndex(), 1);
        QCOMPARE(combo->itemData(1).toInt(), 1);
    }

    void unknownTypeIsNamedSo()
    {
        MyReplaceForm form(nullptr, {}, entry(0xEE000001u));
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("labelTypeValue"))->text(), QStringLiteral("Unknown module"));
    }
};

QTEST_MAIN(TestMyReplaceForm)
#include "tst_myreplaceform.moc"
