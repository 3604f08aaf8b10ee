// Remote numbers for the ad rules, read by the remote reader's grammar. The reader takes a
// text that is not a number as 0, which as a cap would block every show and as a delay
// drop the interval: here such a text gives the local default, with a log line.
#pragma once

#include <string>

namespace ads {

float RemoteFloat(const std::string& key, float defValue);
int RemoteInt(const std::string& key, int defValue);
// The shortest decimal text of `value` for log lines ("60", "2.5").
std::string NumberText(float value);

}  // namespace ads
