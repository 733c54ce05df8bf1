#include "services/support/SupportDeskManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SupportDeskManager) {}

void SupportDeskManager::ShowHelpCenter(const std::string& customerId) {
    m_customerId = customerId;
    m_messageReceived.SetValue(false);
}
