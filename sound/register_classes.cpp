/*
 * Registers the player's class; call it before reading definitions that use it.
 */
#include "sound/register_classes.h"

#include "sound/wave_play.h"

void RegisterSoundClasses() {
    RegisterClass(TWavePlayer::StaticClassInfo());
}
