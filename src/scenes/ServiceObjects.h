#pragma once

/// The boot scene's ad manager, analytics and their components, set up from config/services.json. They survive scene
/// loads. The ad service waits for the boot's `InitAdService`, so that the terms panel finds its language loaded.
void BuildServiceObjects();
