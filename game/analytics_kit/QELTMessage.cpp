/*
 * Turns a received map into a message record, reading text fields leniently and the Once flag
 * strictly.
 */
#include "game/analytics_kit/QELTMessage.h"

#include "game/analytics_kit/QELTRemoteConfig.h"

namespace game::analytics {

QELTMessage QELTMessage::From(const QELTMap& map) {
    auto text = [&map](const char* key) {
        const QELTValue* value = map.Find(key);
        return value ? QELTRemoteConfig::ToText(*value) : std::string();
    };
    QELTMessage message;
    message.Id = text("id");
    message.Title = text("title");
    message.Body = text("body");
    message.Button = text("button");
    message.Action = text("action");
    const QELTValue* once = map.Find("once");
    // The text "true" or the number 1 leaves Once false, so such a message may be shown
    // repeatedly.
    message.Once = once != nullptr && once->IsBool() && once->AsBool();
    message.Raw = map;
    return message;
}

}  // namespace game::analytics
