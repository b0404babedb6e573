/*
 * Registers both sprite classes; call it before reading definitions that use them.
 */
#include "sprites/register_classes.h"

#include "sprites/spritebx.h"
#include "sprites/sprites.h"

void RegisterSpriteClasses() {
    RegisterClass(TSpriteBox::StaticClassInfo());
    RegisterClass(TSprite::StaticClassInfo());
}
