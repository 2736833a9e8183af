// Two-part messages: each part is cut to the buffer the program has always loaded it into.
#include "resources/messages.h"

#include "platform/application.h"

std::string LoadJoinedMessage(unsigned first, unsigned second) {
    const TApplication* app = GetApplicationObject();
    if (app == nullptr) {
        return {};
    }
    return app->LoadString(first).substr(0, 511) + app->LoadString(second).substr(0, 255);
}
