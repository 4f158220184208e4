#ifndef MYHOVIZMENUGENERATOR_H
#define MYHOVIZMENUGENERATOR_H

#include <QSharedPointer>

class MyHovizScreenLayout;
class QHovizModule;

// Builds the pages of an LCD push-button module from the kinds of its tiles.
class MyHovizMenuGenerator
{
public:
    // Null (with a warning) for a null module or one without tiles.
    static QSharedPointer<MyHovizScreenLayout> generateScreenLayout(const QHovizModule *module);
};

#endif // MYHOVIZMENUGENERATOR_H
