#pragma once

#include "engine/ui/text.h"

namespace qorva {

class ServerComm;

/// The badge of unread messages on the home screen's mail button.
class InboxButton : public Component {
public:
    InboxButton(ServerComm& server, Text& badge) : serverComm(&server), numMessagesText(&badge) {}

    /// Asks the server at most every two minutes, unless forced.
    void refreshCount(bool force);
    void setMailCount(int num);
    void onMailMessageDismissed();

private:
    void onMailCountLoaded(const std::string& response);
    void updateMessageCount();

    ServerComm* serverComm;
    Text* numMessagesText;
};

} // namespace qorva
