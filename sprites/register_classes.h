#pragma once

// Makes TSpriteBox and TSprite known to the definition reader.
void RegisterSpriteClasses();
