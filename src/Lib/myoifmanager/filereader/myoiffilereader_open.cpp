#include "filereader/myoiffilereader.h"

bool MyOifFileReader::read(const QString &, bool) { return false; }
bool MyOifFileReader::openOif(QIODevice &, const QString &, bool) { return false; }
bool MyOifFileReader::buildModel() { return false; }
bool MyOifFileReader::CreateModIoObjects() { return true; }
bool MyOifFileReader::createDaliIoObject(int) { return false; }
QList<int> MyOifFileReader::daliIoChain(int, quint16, int, bool *) const { return {}; }
