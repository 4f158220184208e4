#ifndef MYOVFTDISESSION_H
#define MYOVFTDISESSION_H

#include "myovcomdevice.h"

// The link's own helpers for the session, shared by its source files.
namespace MyOvFtdiSession {

// The login has served once a session is open: every path that opens one
// calls this before any state, text or log line shows the open session, so
// neither of the device's URLs keeps the user name or the password.
inline void forgetUrlLogin(MyOvComDevice &device)
{
    for (const auto target : {MyOvComDevice::TargetLan, MyOvComDevice::TargetWan}) {
        const QUrl url = device.getUrl(target, false);
        if (!url.userInfo().isEmpty())
            device.setUrl(MyOvComDevice::withoutUserInfo(url), target, true);
    }
}

} // namespace MyOvFtdiSession

#endif // MYOVFTDISESSION_H
