#include <QApplication>
#include <QDateTime>

#include "mainwindow.h"
#include "myprogramlog.h"

int main(int argc, char *argv[])
{
    // The log comes first, so that everything start-up says is kept.
    MyProgramLog::open(MyProgramLog::fileNameFor(MyProgramLog::defaultLogDir(),
                                                 QDateTime::currentDateTime()));
    MyProgramLog::install();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brisalto"));
    QApplication::setOrganizationName(QStringLiteral("Orvanta"));
    QApplication::setOrganizationDomain(QStringLiteral("orvanta.example"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brisalto"));
    QApplication::setApplicationVersion(QStringLiteral("20.16.0"));

    int code = 0;
    {
        MainWindow window;
        window.show();
        code = app.exec();
        // Messages from here on (the window's destruction) reach stderr only.
        MyProgramLog::close();
    }
    return code;
}
