// The unit tests' main: the classes every definition may name are registered
// once, as the program's main block does.

#include <gtest/gtest.h>

#include "framework/register_classes.h"
#include "setup/register_classes.h"
#include "sound/register_classes.h"
#include "sprites/register_classes.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    RegisterFrameworkClasses();
    RegisterSpriteClasses();
    RegisterSoundClasses();
    RegisterSetupClasses();
    return RUN_ALL_TESTS();
}
