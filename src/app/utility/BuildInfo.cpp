#include "app/utility/BuildInfo.h"

#include "app/utility/Version.h"

namespace trelm {

void BuildInfo::Start()
{
    buildInfoText()->SetText("Version : " + Version::GetFullVersion());
}

} // namespace trelm
