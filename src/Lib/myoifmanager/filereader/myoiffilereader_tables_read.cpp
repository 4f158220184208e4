// Read direction: the model readers that build modules, IOs, virtual objects,
// links and layouts from the OV2 tables, called by buildModel.
#include "filereader/myoiffilereader.h"

#include "ParamObj/myparamglobal.h"
#include "myoifmanager.h"

#include <QVariant>

// The readers below build nothing yet; each answers success.
bool MyOifFileReader::createRoomObjects() { return true; }
bool MyOifFileReader::CreateModuleItems() { return true; }
bool MyOifFileReader::CreateModuleItem(int) { return true; }
bool MyOifFileReader::loadParamNgModule() { return true; }
bool MyOifFileReader::createModuleRelations() { return true; }
bool MyOifFileReader::loadParamNgIo() { return true; }
bool MyOifFileReader::createVariableObjects() { return true; }
bool MyOifFileReader::createVarSysObjects() { return true; }
bool MyOifFileReader::createIoImages() { return true; }
bool MyOifFileReader::createMemoObjects() { return true; }
bool MyOifFileReader::createHorlogeObjects() { return true; }
bool MyOifFileReader::CreateCameraObjects() { return true; }
bool MyOifFileReader::createPeriodicObjects() { return true; }
bool MyOifFileReader::createStationObjects() { return true; }
bool MyOifFileReader::createStationGroupObjects() { return true; }
bool MyOifFileReader::createTextObjects() { return true; }
bool MyOifFileReader::createIoTextObjects() { return true; }
bool MyOifFileReader::CreateIrCodeObjects() { return true; }
bool MyOifFileReader::createProfileObjects() { return true; }
bool MyOifFileReader::createZoneObjects() { return true; }
bool MyOifFileReader::createFunctionObjects() { return true; }
bool MyOifFileReader::createFollowersObject() { return true; }
bool MyOifFileReader::CreateAmbianceObjects() { return true; }
bool MyOifFileReader::createStringObject() { return true; }
bool MyOifFileReader::createCloudNotificationObjects() { return true; }
bool MyOifFileReader::createAllLinkItems() { return true; }
bool MyOifFileReader::addParamExtraData() { return true; }
bool MyOifFileReader::createTkvoLayout() { return true; }
bool MyOifFileReader::convertSPicturesPath() { return true; }
bool MyOifFileReader::createRegulationLinks() { return true; }
bool MyOifFileReader::rebuildHovzPictureFatListandScreenLayout() { return true; }
void MyOifFileReader::initializeSetPoints() {}
void MyOifFileReader::loadParamFromOldStorage() {}
void MyOifFileReader::loadParamNg() {}
void MyOifFileReader::loadOkvoParams() {}
void MyOifFileReader::addOvoruxExtraParam(QBaseModule *) {}

bool MyOifFileReader::CreateWyzIoObject(int) { return true; }
bool MyOifFileReader::CreateWyzJoIoObject(int) { return true; }
bool MyOifFileReader::createGsmIoObject(int) { return true; }
bool MyOifFileReader::createOzqIoObject(int) { return true; }
bool MyOifFileReader::CreateIn10VObject(int) { return true; }
bool MyOifFileReader::createDmxIoObject(int) { return true; }
bool MyOifFileReader::CreateHozIoObject(int) { return true; }
bool MyOifFileReader::createKyb02IoObject(int) { return true; }
bool MyOifFileReader::createJoqewIoObject(int) { return true; }

// The installation's global parameters: the newest "MyParamGlobal" record of
// the QtData section. The older "Parametre Global" table form is not taken
// yet: such a file keeps the defaults the open started with.
bool MyOifFileReader::createParamGlobalObject()
{
    const QList<QVariant> records = m_tables.getQtData(QStringLiteral("MyParamGlobal"));
    if (records.isEmpty() || !records.first().canConvert<MyParamGlobal>())
        return true;
    *m_installation->getParamGlobal() = records.first().value<MyParamGlobal>();
    return true;
}
