#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#include "ParamObj/mydyndnsitem.h"
#include "ParamObj/myparamdoorstation.h"
#include "ParamObj/myparamglobal.h"
#include "ParamObj/myparamlinkaccessctrl.h"
#include "ParamObj/myparamperiodicreset.h"
#include "ParamObj/myparamvoicecontrol.h"
#include "containers/myaceitem.h"
#include "containers/myntpinfo.h"
#include "containers/myreplacedcardinfo.h"
#include "containers/myscannedcardinfo.h"
#include "globalclass/mycardaccessitem.h"
#include "globalclass/mystationclass.h"
#include "globalclass/mytempplageitem.h"
#include "globalclass/mytempprofileitem.h"
#include "globalclass/mytextitem.h"
#include "myoifmanager.h"
#include "status/mystatusdata.h"
#include "ovclock.h"

namespace FuzzSupport {

namespace {
void dropMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
        std::abort();
    }
}
template <typename T>
void comparable()
{
    QMetaType::registerEqualsComparator<T>();
    QMetaType::registerEqualsComparator<QList<T>>();
}

// Values inside variants compare through these, for the write-back check.
void registerComparators()
{
    comparable<MyAceItem>();
    comparable<MyCardAccessItem>();
    comparable<MyNtpInfo>();
    comparable<MyReplacedCardInfo>();
    comparable<MyScannedCardInfo>();
    comparable<MyStationClass>();
    comparable<MyStatusData>();
    comparable<MyTempPlageItem>();
    comparable<MyTempProfileItem>();
    comparable<MyTextItem>();
    QMetaType::registerEqualsComparator<MyDynDnsItem>();
    QMetaType::registerEqualsComparator<MyParamGlobal>();
    QMetaType::registerEqualsComparator<MyParamDoorStation>();
    QMetaType::registerEqualsComparator<MyParamLinkAccessCtrl>();
    QMetaType::registerEqualsComparator<MyParamPeriodicReset>();
    QMetaType::registerEqualsComparator<MyParamVoiceControl>();
}

} // namespace

void init()
{
    qInstallMessageHandler(dropMessage);
    // a fixed "now" in whole seconds: records built fresh read back the same
    OvClock::setFixed(QDateTime(QDate(2024, 1, 1), QTime(12, 0), Qt::UTC));
    MyOifManager::registerMetaTypes();
    registerComparators();
}

void coreApplication(const char *name)
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char program[32];
    std::snprintf(program, sizeof program, "%s", name);
    static char *argv[] = {program, nullptr};
    new QCoreApplication(argc, argv);
}

void writeSeedsIfAsked(Seeds makeSeeds)
{
    const QByteArray dir = qgetenv("BRISALTO_FUZZ_SEEDS");
    if (dir.isEmpty())
        return;
    const QList<QByteArray> seeds = makeSeeds();
    QDir().mkpath(QString::fromLocal8Bit(dir));
    for (int i = 0; i < seeds.size(); ++i) {
        QFile file(QString::fromLocal8Bit(dir) + QStringLiteral("/seed-%1").arg(i, 2, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(seeds.at(i)) != seeds.at(i).size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
    }
    std::exit(0);
}

void fail(const char *what, const QByteArray &once, const QByteArray &twice)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    if (!once.isEmpty() || !twice.isEmpty()) {
        // from a little before the first byte that differs: the start of
        // long outputs is mostly the same header
        int differs = 0;
        while (differs < once.size() && differs < twice.size() && once.at(differs) == twice.at(differs))
            ++differs;
        const int from = qMax(0, differs - 32);
        std::fprintf(stderr, "first difference at byte %d of %d and %d; from byte %d:\n", differs, int(once.size()),
                     int(twice.size()), from);
        std::fprintf(stderr, "written once:  %s\nwritten twice: %s\n", once.mid(from, 256).toHex(' ').constData(),
                     twice.mid(from, 256).toHex(' ').constData());
    }
    std::abort();
}

} // namespace FuzzSupport
