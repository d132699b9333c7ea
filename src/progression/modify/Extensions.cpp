#include "progression/modify/Extensions.h"

#include "platform/core/DateTime.h"

namespace Extensions {

std::string GetBeeBotName() { return "beeBot" + DateTime::Now().Format("yy-MM-dd hh:mm:ss"); }

}  // namespace Extensions
