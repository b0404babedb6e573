#pragma once

// A borderless form on the headless screen holding one stage, set a few pixels
// in from the form's corner so that every check also sees where the stage lies.

#include <gtest/gtest.h>

#include <optional>

#include "framework/application.h"
#include "platform/headless/headless.h"
#include "sprites/spritebx.h"
#include "sprites/sprites.h"

class StageScreenTest : public ::testing::Test {
protected:
    static constexpr int32_t kLeft = 4;
    static constexpr int32_t kTop = 3;
    static constexpr int32_t kMargin = 6;

    void SetUp() override { headless::ResetMachine(); }

    // The form is the stage's size plus a margin on every side.
    void Open(int32_t width, int32_t height) {
        form = new TForm(&application);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, width + kLeft + kMargin, height + kTop + kMargin);
        stage = new TSpriteBox(form);
        stage->SetParent(form);
        stage->SetBounds(kLeft, kTop, width, height);
        form->Show();
        ProcessEvents();
    }

    TSprite* AddSprite(const TBitmap& mask, const TBitmap& image, int32_t left, int32_t top) {
        auto* sprite = new TSprite(form);
        sprite->SetAndImage(&mask);
        sprite->SetOrImage(&image);
        sprite->SetParent(stage);
        sprite->SetBounds(left, top, sprite->Width(), sprite->Height());
        sprite->Loaded();
        return sprite;
    }

    // Delivers everything queued, repaints included, as the event loop would.
    void ProcessEvents() {
        while (auto event = headless::TheMachine().queue.Take(headless::TheMachine().now))
            application.DispatchEvent(*event);
    }

    // The area a repaint is pending for, taken off the queue without painting.
    std::optional<TRect> TakeInvalidArea() {
        std::optional<TRect> area;
        while (auto event = headless::TheMachine().queue.Take(headless::TheMachine().now))
            if (event->Kind == platform::EventKind::Paint) area = event->Area;
        return area;
    }

    void RepaintStage() {
        stage->Invalidate();
        ProcessEvents();
    }

    headless::Window& Window() { return headless::TheMachine().windows.at(form->Handle()); }
    int32_t FormWidth() const { return form->Width(); }

    // What the screen shows at a point of the stage (which may lie outside it).
    uint32_t Screen(int32_t x, int32_t y) {
        return Window().pixels.at(static_cast<size_t>((y + kTop) * FormWidth() + x + kLeft));
    }

    // Marks the whole screen, so that every pixel a step puts there can be told apart.
    void ScribbleScreen(uint32_t pixel) {
        for (uint32_t& p : Window().pixels) p = pixel;
    }

    TApplication application;
    TForm* form = nullptr;
    TSpriteBox* stage = nullptr;
};
