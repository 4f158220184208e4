#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QSplashScreen>

#include "buildinfo.h"
#include "mainwindow.h"
#include "myflashertools.h"
#include "myprogramlog.h"
#include "qinisettings.h"
#include "startupsplash.h"

int main(int argc, char *argv[])
{
    // The log comes first, so that everything start-up says is kept.
    MyProgramLog::open(MyProgramLog::fileNameFor(MyProgramLog::defaultLogDir(),
                                                 QDateTime::currentDateTime()));
    MyProgramLog::install();
    // The DNS-SD search goes through the system's compatibility library,
    // which otherwise prints a warning about itself on every start.
    if (!qEnvironmentVariableIsSet("AVAHI_COMPAT_NOWARN"))
        qputenv("AVAHI_COMPAT_NOWARN", "1");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brisalto"));
    QApplication::setOrganizationName(QStringLiteral("Orvanta"));
    QApplication::setOrganizationDomain(QStringLiteral("orvanta.example"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brisalto"));
    QApplication::setApplicationVersion(QStringLiteral("20.16.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Icons/ovicon")));

    int code = 0;
    {
        QSplashScreen splash(QPixmap(QStringLiteral(":/Images/splashLogoWhite")));
        splash.setWindowIcon(QIcon(QStringLiteral(":/Icons/ovicon")));
        splash.setWindowTitle(QCoreApplication::translate("SplashScreen", "Loading..."));
        splash.setWindowFlags(Qt::CustomizeWindowHint);
        splash.show();
        QApplication::processEvents();

        StartupSplash startup(&splash);
        startup.prepareImagesDatabase(QIniSettings::getImagesDbPath());
        startup.showLoadingInterface(QApplication::applicationVersion(), BuildInfo::revision());

        MyFlasherTools masterTools;
        MainWindow window;
        window.setMasterToolDialogs(&masterTools);
        app.installEventFilter(&window);
        window.show();
        splash.finish(&window);
        code = app.exec();
        // Messages from here on (the window's destruction) reach stderr only.
        MyProgramLog::close();
    }
    return code;
}
