// Stateless; used on the GUI thread by SettingsViewModel.
#pragma once

#include <QVariantMap>

// The third-party licence texts shipped with the program (see DataFile), for the licences page.
class LicenseText {
public:
    // {"path", "found", "text"}; the text is bounded and read as UTF-8.
    static QVariantMap thirdPartyNotices();
};
