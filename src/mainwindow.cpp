#include "mainwindow.h"

#include <QCoreApplication>
#include <QDebug>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Brisalto"));
    resize(1024, 720);
    qDebug() << "Brisalto" << QCoreApplication::applicationVersion() << "Qt" << qVersion();
}
