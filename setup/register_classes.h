#pragma once

// Makes the setup dialog's number field known to the definition reader.
void RegisterSetupClasses();
