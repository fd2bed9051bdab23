#pragma once

#include <string>

#include "game/analytics_kit/QELTValue.h"

namespace game::analytics {

/// One in-app message sent by the collection server with the configuration.
struct QELTMessage {
    std::string Id;
    std::string Title;
    std::string Body;
    std::string Button;
    /// What the button does: "url:" + an https address opens it; any other text is handed
    /// to the MessageAction handlers.
    std::string Action;
    /// Show at most once per install.
    bool Once = false;
    /// The whole message as received.
    QELTMap Raw;

    /// The message of a received map: each text field is the text of the same-named entry
    /// ("" when missing or null, other types as their text); Once only for the boolean true.
    static QELTMessage From(const QELTMap& map);

    bool operator==(const QELTMessage& other) const = default;
};

}  // namespace game::analytics
