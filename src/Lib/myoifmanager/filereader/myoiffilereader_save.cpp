#include "filereader/myoiffilereader.h"

bool MyOifFileReader::saveOifToDisk(QIODevice &, const QString &, bool, bool, bool) { return false; }
bool MyOifFileReader::saveOifToDisk(const QString &, bool, bool, bool) { return false; }
