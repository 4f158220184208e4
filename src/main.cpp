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
#include "userprompts.h"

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

    // Standard actions take the desktop's icons; where the desktop's theme
    // has none (a bare X session), those of the icon theme the package
    // depends on, and the program's own pictures last.
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brisalto"));
    QApplication::setOrganizationName(QStringLiteral("Orvanta"));
    QApplication::setOrganizationDomain(QStringLiteral("orvanta.example"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brisalto"));
    QApplication::setApplicationVersion(BuildInfo::version());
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
        MessageBoxPrompts prompts;
        startup.tellWhatWasSetAside(prompts, &window);
        code = app.exec();
        // Messages from here on (the window's destruction) reach stderr only.
        MyProgramLog::close();
    }
    return code;
}
