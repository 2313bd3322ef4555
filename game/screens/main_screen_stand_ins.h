// What the main screen opens that is not built yet: the preferences screen.
#pragma once

namespace PrefsScreen {
void Open();
}
