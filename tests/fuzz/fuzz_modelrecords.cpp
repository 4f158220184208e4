// The value records of the model (global data items, parameter blocks,
// events), each through its own stream reader.
#include "fuzzsupport.h"

#include "ParamObj/mydyndnsitem.h"
#include "ParamObj/myparamdoorstation.h"
#include "ParamObj/myparamlinkaccessctrl.h"
#include "ParamObj/myparamperiodicreset.h"
#include "ParamObj/myparamvoicecontrol.h"
#include "ParamObj/qparambacklight.h"
#include "ParamObj/qparamdimmer.h"
#include "Tools/myovenum.h"
#include "globalclass/mycardaccessitem.h"
#include "globalclass/myroomobject.h"
#include "globalclass/mystationclass.h"
#include "globalclass/mytempplageitem.h"
#include "globalclass/mytempprofileitem.h"
#include "globalclass/mytextitem.h"
#include "globalclass/mywebradioitem.h"

using namespace FuzzSupport;

namespace {

// An entry's position is the number its seed passes to choice() in seeds(), from 0 for
// MyCardAccessItem to 15 for MyOvEnum::TelecoPushStatusEvent. A reader inserted in the middle
// shifts those after it, so their seeds must be renumbered with it; one appended at the end moves
// nothing.
const QList<Reader> kReaders = {
    &streamRoundTrip<MyCardAccessItem>,
    &streamRoundTrip<MyDynDnsItem>,
    &streamRoundTrip<MyParamDoorStation>,
    &streamRoundTrip<MyParamLinkAccessCtrl>,
    &streamRoundTrip<MyParamPeriodicReset>,
    &streamRoundTrip<MyParamVoiceControl>,
    &streamRoundTrip<MyRoomObject>,
    &streamRoundTrip<MyStationClass>,
    &streamRoundTrip<MyTempPlageItem>,
    &streamRoundTrip<MyTempProfileItem>,
    &streamRoundTrip<MyTextItem>,
    &streamRoundTrip<MyWebradioItem>,
    &streamRoundTrip<QParamBacklight>,
    &streamRoundTrip<QParamDimmer>,
    &streamRoundTrip<MyOvEnum::InputPushStatusEvent>,
    &streamRoundTrip<MyOvEnum::TelecoPushStatusEvent>,
};

QList<QByteArray> seeds()
{
    // Given two nested plages, so that the profile's seed is not just a default-constructed object
    // like the other fifteen.
    MyTempProfileItem profile;
    profile.setPlages({MyTempPlageItem(), MyTempPlageItem()});
    // Each number must name the reader of the type streamed beside it. The compiler cannot catch a
    // mismatch, because streamed() has already turned the record into plain bytes: a MyTextItem
    // sent under 9 would still build, but carry the number of the MyTempProfileItem reader.
    return {
        choice(0, streamed(MyCardAccessItem())),
        choice(1, streamed(MyDynDnsItem())),
        choice(2, streamed(MyParamDoorStation())),
        choice(3, streamed(MyParamLinkAccessCtrl())),
        choice(4, streamed(MyParamPeriodicReset())),
        choice(5, streamed(MyParamVoiceControl())),
        choice(6, streamed(MyRoomObject())),
        choice(7, streamed(MyStationClass())),
        choice(8, streamed(MyTempPlageItem())),
        choice(9, streamed(profile)),
        choice(10, streamed(MyTextItem())),
        choice(11, streamed(MyWebradioItem())),
        choice(12, streamed(QParamBacklight())),
        choice(13, streamed(QParamDimmer())),
        choice(14, streamed(MyOvEnum::InputPushStatusEvent())),
        choice(15, streamed(MyOvEnum::TelecoPushStatusEvent())),
    };
}

void test(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
