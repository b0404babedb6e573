#pragma once

// Makes the framework's creatable classes known to the definition reader.
void RegisterFrameworkClasses();
