#pragma once

// Makes TWavePlayer known to the definition reader.
void RegisterSoundClasses();
