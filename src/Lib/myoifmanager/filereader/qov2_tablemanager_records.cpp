#include "filereader/qov2_tablemanager.h"

QByteArray qOV2_TableManager::createFromObject(const QBaseModule *, const QTextCodec *) { return {}; }
QByteArray qOV2_TableManager::createFromObject(const QBaseIo *, const QTextCodec *) { return {}; }
QByteArray qOV2_TableManager::createFromObject(const QMemoObj *, const QTextCodec *) { return {}; }
QByteArray qOV2_TableManager::createFromObject(const QVarObj *, const QTextCodec *) { return {}; }
QByteArray qOV2_TableManager::createFromObject(const QAmbGroupObj *, const QTextCodec *) { return {}; }
QByteArray qOV2_TableManager::createFromObject(const QAmbScene *, const QTextCodec *) { return {}; }
QByteArray qOV2_TableManager::createFromObject(const QBaseLink *, const QTextCodec *) { return {}; }
int qOV2_TableManager::createAmbListFromObject(const QAmbScene *) { return 0; }
int qOV2_TableManager::createAmbListFromObject(const QAmbGroupObj *) { return 0; }
int qOV2_TableManager::createActListFromObject(const QAmbScene *, MyOifManager *) { return 0; }
int qOV2_TableManager::appendMembers(const QList<QBaseIo *> &, bool) { return 0; }
