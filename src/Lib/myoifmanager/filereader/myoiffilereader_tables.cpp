// Write direction: the table builders that turn the installation into the
// OV2 tables, run by createAllTables in the order that fixes every offset a
// later record points at.
#include "filereader/myoiffilereader.h"

#include "myoifmanager.h"

bool MyOifFileReader::createAllTables(const QTextCodec *codec)
{
    m_tables.clearTables();
    for (quint8 table : OvTables::blankFirstOrder())
        m_tables.createBlankItem(table);

    if (!createHouseList(codec))
        return false;
    createModuleAndIoTable(codec);
    using Builder = bool (MyOifFileReader::*)(const QTextCodec *);
    static const Builder tested[] = {
        &MyOifFileReader::createVariableList,       &MyOifFileReader::createMemoAndMemoList,
        &MyOifFileReader::createVarSysList,         &MyOifFileReader::createHorlogeList,
        &MyOifFileReader::createGsmList,            &MyOifFileReader::createCameraList,
        &MyOifFileReader::createPeriodicList,       &MyOifFileReader::createStationList,
        &MyOifFileReader::createStationGroupAndStationList,
        &MyOifFileReader::createIrCodeAndIrDataList, &MyOifFileReader::createPlageAndPlageList,
        &MyOifFileReader::createZoneAndZoneList,    &MyOifFileReader::createPictureAndPictureList,
        &MyOifFileReader::createFunctionList,       &MyOifFileReader::CreateStringIoList,
        &MyOifFileReader::createParamGlobalList,    &MyOifFileReader::createFollowersList,
        &MyOifFileReader::createAmbianceAndAmbianceList,
    };
    for (Builder b : tested) {
        if (!(this->*b)(codec))
            return false;
    }
    createScreenLayoutTables(codec);
    createExtraDataList(codec);
    createLinkTable(codec);
    return true;
}

// The builders below write nothing yet; each answers success.
bool MyOifFileReader::createHouseList(const QTextCodec *) { return true; }
bool MyOifFileReader::createModuleAndIoTable(const QTextCodec *) { return true; }
bool MyOifFileReader::createVariableList(const QTextCodec *) { return true; }
bool MyOifFileReader::createMemoAndMemoList(const QTextCodec *) { return true; }
bool MyOifFileReader::createVarSysList(const QTextCodec *) { return true; }
bool MyOifFileReader::createHorlogeList(const QTextCodec *) { return true; }
bool MyOifFileReader::createGsmList(const QTextCodec *) { return true; }
bool MyOifFileReader::createCameraList(const QTextCodec *) { return true; }
bool MyOifFileReader::createPeriodicList(const QTextCodec *) { return true; }
bool MyOifFileReader::createStationList(const QTextCodec *) { return true; }
bool MyOifFileReader::createStationGroupAndStationList(const QTextCodec *) { return true; }
bool MyOifFileReader::createIrCodeAndIrDataList(const QTextCodec *) { return true; }
bool MyOifFileReader::createPlageAndPlageList(const QTextCodec *) { return true; }
bool MyOifFileReader::createZoneAndZoneList(const QTextCodec *) { return true; }
bool MyOifFileReader::createPictureAndPictureList(const QTextCodec *) { return true; }
bool MyOifFileReader::createFunctionList(const QTextCodec *) { return true; }
bool MyOifFileReader::CreateStringIoList(const QTextCodec *) { return true; }
bool MyOifFileReader::createParamGlobalList(const QTextCodec *) { return true; }
bool MyOifFileReader::createFollowersList(const QTextCodec *) { return true; }
bool MyOifFileReader::createAmbianceAndAmbianceList(const QTextCodec *) { return true; }
bool MyOifFileReader::createScreenLayoutTables(const QTextCodec *) { return true; }
bool MyOifFileReader::createExtraDataList(const QTextCodec *) { return true; }
bool MyOifFileReader::createLinkTable(const QTextCodec *) { return true; }
