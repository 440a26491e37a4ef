// The prompt prefab: words with the glyph of a control for the device last used, laid out at
// once and changed as soon as the device changes. Needs a display: run under xvfb-run.

#include "support/ecs_fixture.h"

#include "ecs/components/component_atlas.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/entities/entity_prompt.h"
#include "engine/font.h"

#include <cmath>
#include <cstring>
#include <string>

namespace pondwick::test {
namespace {

class PromptTest : public DisplayEcsFixture {
protected:
    const Font* font()
    {
        // The same font goes to the prompt and to width(), so the expected positions are measured
        // just as the text is drawn.
        return &resources->fonts[FONT_SMALL];
    }
    std::string words(EntityID id)
    {
        const auto* text = ecs_component_get<ComponentText>(&ecs, id);
        return text != nullptr ? std::string(text->string, static_cast<size_t>(text->length)) : "<none>";
    }
    f32 width(const char* string)
    {
        return font_text_width_get(font(), string, std::strlen(string));
    }
    // Parts of a prompt that aren't shown keep their entities and get alpha 0, so visibility is
    // read from the colour. The id must have a texture quad, as there is no null check.
    f32 alpha(EntityID id)
    {
        return ecs_component_get<ComponentTextureQuad>(&ecs, id)->color[3];
    }
};

// One control on one device with the layout expected of it. A case sets a key name or an icon,
// never both; with neither, the prompt is plain words or nothing at all.
struct PromptCase {
    const char* name;
    ControlType control;
    const char* mouseKeyboardWords;
    const char* padWords;
    InputDevice device;
    const char* before;  // words left of the glyph
    const char* after;   // words right of it
    const char* keyName; // the key-cap's name, or null for none
    UiIcon icon;         // the icon shown, or UI_ICON_COUNT for none
};

// The @ marks the glyph's place: "Press @ to skip" splits into "Press " and " to skip" around the
// icon. Words without an @ stay whole in the left part, and null words show nothing. START is
// drawn as a named cap although control_glyph_get gives an icon for it.
constexpr PromptCase PROMPT_CASES[] = {
    {"WordsAloneOnTheKeyboard", CONTROL_SKIP, "Press SPACE to skip", "Press @ to skip", INPUT_DEVICE_MOUSE_KEYBOARD,
     "Press SPACE to skip", "", nullptr, UI_ICON_COUNT},
    {"ButtonInTheWordsOnThePad", CONTROL_SKIP, "Press SPACE to skip", "Press @ to skip", INPUT_DEVICE_PAD, "Press ",
     " to skip", nullptr, UI_ICON_PAD_B},
    {"KeyCapInTheWords", CONTROL_PAUSE, "@ Resume", "@ Resume", INPUT_DEVICE_MOUSE_KEYBOARD, "", " Resume", "P",
     UI_ICON_COUNT},
    {"MouseButtonAlone", CONTROL_LUNGE, "@", "@", INPUT_DEVICE_MOUSE_KEYBOARD, "", "", nullptr, UI_ICON_MOUSE_RIGHT},
    {"NamedPadButtonAsACapInTheWords", CONTROL_PAUSE, "@ Resume", "@ Resume", INPUT_DEVICE_PAD, "", " Resume", "START",
     UI_ICON_COUNT},
    {"DpadArmAlone", CONTROL_POWER_TWO, "@", "@", INPUT_DEVICE_PAD, "", "", nullptr, UI_ICON_PAD_DPAD_UP},
    {"NothingOnTheMouse", CONTROL_ACCEPT, nullptr, "@", INPUT_DEVICE_MOUSE_KEYBOARD, "", "", nullptr, UI_ICON_COUNT},
};

TEST_F(PromptTest, LaysOutWordsAndGlyphRightAlignedOnItsAnchor)
{
    for (const PromptCase& c : PROMPT_CASES) {
        SCOPED_TRACE(c.name);
        // Set before the prompt is added, because the first layout is already made for the current
        // device and no tick follows here.
        control.device = c.device;
        const vec3 anchor = {700.0f, 300.0f, 0.0f};
        EntityPrompt prompt;
        entity_prompt_add(&prompt, &ecs, BUFFER_INTERFACE, font(), font(), c.control, c.mouseKeyboardWords, c.padWords,
                          &anchor, ENTITY_PROMPT_ALIGN_RIGHT);
        EXPECT_EQ(words(prompt.beforeID), c.before);
        EXPECT_EQ(words(prompt.afterID), c.after);
        EXPECT_EQ(words(prompt.keycap.textID), c.keyName != nullptr ? c.keyName : "");
        EXPECT_EQ(alpha(prompt.keycap.panel.pieces[0]) > 0.0f, c.keyName != nullptr);
        // On the controller a cap is one of its buttons: dark, its name white.
        EXPECT_EQ(prompt.keycap.isPad, c.keyName != nullptr && c.device == INPUT_DEVICE_PAD);
        // UI_ICON_COUNT is one past the last icon and stands for none, so it must not be compared
        // with an atlas frame.
        const bool isIcon = c.icon != UI_ICON_COUNT;
        EXPECT_EQ(alpha(prompt.iconID) > 0.0f, isIcon);
        if (isIcon) {
            EXPECT_EQ(ecs_component_get<ComponentAtlas>(&ecs, prompt.iconID)->frame, static_cast<u32>(c.icon));
        }

        // The line ends on the anchor; the glyph stands right after the words before it.
        const f32 glyphWidth = c.keyName != nullptr ? prompt.keycap.width : isIcon ? ENTITY_PROMPT_GLYPH_HEIGHT : 0.0f;
        const bool isShown = (c.device == INPUT_DEVICE_PAD ? c.padWords : c.mouseKeyboardWords) != nullptr;
        const f32 expectedWidth = isShown ? width(c.before) + glyphWidth + width(c.after) : 0.0f;
        EXPECT_NEAR(prompt.width, expectedWidth, 0.01f);
        // The left edge is rounded to a whole pixel after the full width is taken off: a width of
        // 120.4 gives 700 - 120.4 = 579.6, so the line starts at 580.
        const f32 left = std::round(anchor[0] - expectedWidth);
        EXPECT_FLOAT_EQ(ecs_component_get<ComponentText>(&ecs, prompt.beforeID)->position[0], left);
        const f32 glyphLeft = left + width(c.before);
        if (isIcon) {
            // An icon's quad is placed by its centre, hence half a glyph further right; the cap's
            // first piece below is placed by its left edge.
            EXPECT_NEAR(ecs_component_get<ComponentTextureQuad>(&ecs, prompt.iconID)->position[0],
                        glyphLeft + ENTITY_PROMPT_GLYPH_HEIGHT / 2.0f, 0.01f);
        }
        if (c.keyName != nullptr) {
            EXPECT_NEAR(ecs_component_get<ComponentTextureQuad>(&ecs, prompt.keycap.panel.pieces[0])->position[0],
                        glyphLeft, 0.01f);
        }
        // Rounded a second time, since the measured widths can put the end of the glyph between
        // two pixels.
        EXPECT_NEAR(ecs_component_get<ComponentText>(&ecs, prompt.afterID)->position[0], std::round(glyphLeft + glyphWidth),
                    0.01f);
        // Each case adds a new prompt to the same world, so this one is removed before the next.
        entity_prompt_delete(&prompt, &ecs);
    }
}

TEST_F(PromptTest, FollowsTheDeviceWhenTickedAndKeepsItsEntities)
{
    control.device = INPUT_DEVICE_MOUSE_KEYBOARD;
    const vec3 anchor = {100.0f, 100.0f, 0.0f};
    EntityPrompt prompt;
    entity_prompt_add(&prompt, &ecs, BUFFER_INTERFACE, font(), font(), CONTROL_EXIT, "@", "@", &anchor,
                      ENTITY_PROMPT_ALIGN_LEFT);
    EntityID before[ENTITY_PROMPT_ID_COUNT];
    // Copied before the device changes, to be compared with the ids the prompt holds after two
    // switches.
    entity_prompt_ids_get(&prompt, before);
    EXPECT_EQ(words(prompt.keycap.textID), "ESC");
    EXPECT_FALSE(entity_prompt_tick(&prompt, &ecs)) << "nothing changed";

    // The red channel alone serves as brightness, which is enough to tell a light cap from a dark
    // one.
    const auto face = [this](EntityID id) {
        return ecs_component_get<ComponentTextureQuad>(&ecs, id)->color[0];
    };
    const auto ink = [this](EntityID id) {
        return ecs_component_get<ComponentText>(&ecs, id)->color[0];
    };
    // The key's look on the keyboard is the reference for the switch back: the dark controller cap
    // must leave no trace in either colour.
    const f32 keyFace = face(prompt.keycap.panel.pieces[4]);
    const f32 keyInk = ink(prompt.keycap.textID);

    // Back is named on a dark cap in white, no smaller than the key's name.
    control.device = INPUT_DEVICE_PAD;
    // True means the prompt was laid out anew, so an owner knows that its width may have changed.
    EXPECT_TRUE(entity_prompt_tick(&prompt, &ecs));
    EXPECT_EQ(words(prompt.keycap.textID), "BACK");
    EXPECT_GT(alpha(prompt.keycap.panel.pieces[4]), 0.0f);
    EXPECT_LT(face(prompt.keycap.panel.pieces[4]), 0.5f);
    EXPECT_GT(ink(prompt.keycap.textID), 0.9f);
    EXPECT_EQ(alpha(prompt.iconID), 0.0f);
    EXPECT_EQ(ecs_component_get<ComponentText>(&ecs, prompt.keycap.textID)->font, font());

    control.device = INPUT_DEVICE_MOUSE_KEYBOARD;
    EXPECT_TRUE(entity_prompt_tick(&prompt, &ecs));
    EXPECT_EQ(words(prompt.keycap.textID), "ESC");
    EXPECT_FLOAT_EQ(face(prompt.keycap.panel.pieces[4]), keyFace) << "the key is light again";
    EXPECT_FLOAT_EQ(ink(prompt.keycap.textID), keyInk);
    EXPECT_EQ(alpha(prompt.iconID), 0.0f);
    EntityID after[ENTITY_PROMPT_ID_COUNT];
    entity_prompt_ids_get(&prompt, after);
    // Compared byte by byte, so the order of the ids counts as well as their values.
    EXPECT_EQ(std::memcmp(before, after, sizeof(before)), 0) << "an owner holding the ids still holds them all";

    entity_prompt_delete(&prompt, &ecs);
    // The lookups below are meant to find nothing, so logging is off while they run and on again
    // afterwards.
    ecs.isLog = false;
    // These ids were copied out before the delete; not one of them may still have a quad or a
    // text.
    for (EntityID id : after)
        EXPECT_EQ(ecs_component_get<ComponentTextureQuad>(&ecs, id) != nullptr ||
                      ecs_component_get<ComponentText>(&ecs, id) != nullptr,
                  false);
    ecs.isLog = true;
}


// Asked for, a controller's shoulder button stands on a domed shoulder cap and Back on its pill,
// the name on the cap (right of Back's arrow) and the words after it; every other button, and
// every prompt not asking, keeps the plain dark cap. The keyboard's key comes back on its own cap,
// and the prompt's entities stay the same throughout.
TEST_F(PromptTest, ShapedPadCapsFollowTheButtonAndGiveWayToTheKey)
{
    struct ShapeCase {
        ControlType control;
        bool isShaped;
        UiPanelStyle padStyle;
    };
    const ShapeCase cases[] = {
        {CONTROL_MUTE, true, UI_PANEL_PAD_BUMPER},
        {CONTROL_EXIT, true, UI_PANEL_PAD_BACK},
        {CONTROL_PAUSE, true, UI_PANEL_KEY}, // START
        {CONTROL_MUTE, false, UI_PANEL_KEY},
        {CONTROL_EXIT, false, UI_PANEL_KEY},
    };
    const auto quad = [this](EntityID id) { return ecs_component_get<ComponentTextureQuad>(&ecs, id); };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.control << (c.isShaped ? " shaped" : " plain"));
        control.device = INPUT_DEVICE_MOUSE_KEYBOARD;
        const vec3 anchor = {100.0f, 100.0f, 0.0f};
        EntityPrompt prompt;
        entity_prompt_add(&prompt, &ecs, BUFFER_INTERFACE, font(), font(), c.control, "@ Go", "@ Go", &anchor,
                          ENTITY_PROMPT_ALIGN_LEFT);
        entity_prompt_pad_shaped_set(&prompt, &ecs, c.isShaped);
        EntityID before[ENTITY_PROMPT_ID_COUNT];
        entity_prompt_ids_get(&prompt, before);
        const Texture* keySheet = quad(prompt.keycap.panel.pieces[0])->texture;

        control.device = INPUT_DEVICE_PAD;
        ASSERT_TRUE(entity_prompt_tick(&prompt, &ecs));
        EXPECT_EQ(prompt.keycap.panel.style, c.padStyle);
        const bool isShapedCap = c.padStyle != UI_PANEL_KEY;
        for (EntityID id : prompt.keycap.panel.pieces) {
            EXPECT_EQ(quad(id)->texture == &resources->textures[TEXTURE_UI_PAD_CAPS], isShapedCap);
        }
        const f32 capLeft = quad(prompt.keycap.panel.pieces[0])->position[0];
        const auto* capRight = quad(prompt.keycap.panel.pieces[8]);
        const f32 capEnd = capRight->position[0] + capRight->size[0];
        EXPECT_NEAR(capEnd - capLeft, prompt.keycap.width, 0.5f);
        const auto* name = ecs_component_get<ComponentText>(&ecs, prompt.keycap.textID);
        const std::string label = words(prompt.keycap.textID);
        EXPECT_GE(name->position[0], capLeft + 4.0f) << label;
        EXPECT_LE(name->position[0] + width(label.c_str()), capEnd - 4.0f) << label;
        EXPECT_NEAR(ecs_component_get<ComponentText>(&ecs, prompt.afterID)->position[0], std::round(capEnd), 1.0f);
        // The shaped caps are drawn in the controller's plastic: no tint darkens them further.
        if (isShapedCap) {
            EXPECT_FLOAT_EQ(quad(prompt.keycap.panel.pieces[4])->color[0], 1.0f);
        }

        control.device = INPUT_DEVICE_MOUSE_KEYBOARD;
        ASSERT_TRUE(entity_prompt_tick(&prompt, &ecs));
        EXPECT_EQ(prompt.keycap.panel.style, UI_PANEL_KEY);
        EXPECT_EQ(quad(prompt.keycap.panel.pieces[0])->texture, keySheet);
        EntityID after[ENTITY_PROMPT_ID_COUNT];
        entity_prompt_ids_get(&prompt, after);
        EXPECT_EQ(std::memcmp(before, after, sizeof(before)), 0);
        entity_prompt_delete(&prompt, &ecs);
    }
}

// Given a slot, a keyboard key's cap widens to fill it with its name in the middle; a controller's
// button, named cap or round icon, keeps its own size and stands in the middle of the slot. The
// words after the glyph start at the slot's end either way, and each device keeps its own slot.
TEST_F(PromptTest, AGlyphSlotWidensAKeyAndCentresAButton)
{
    struct SlotCase {
        const char* name;
        ControlType control;
        InputDevice device;
        bool isFilling; // a key of the keyboard: the cap fills the slot
    };
    const SlotCase cases[] = {
        {"LetterKey", CONTROL_PAUSE, INPUT_DEVICE_MOUSE_KEYBOARD, true},       // P
        {"WordKey", CONTROL_EXIT, INPUT_DEVICE_MOUSE_KEYBOARD, true},          // ESC
        {"NamedPadButton", CONTROL_PAUSE, INPUT_DEVICE_PAD, false},            // START
        {"FaceButton", CONTROL_RETRY, INPUT_DEVICE_PAD, false},                // X
        {"MouseButton", CONTROL_LUNGE, INPUT_DEVICE_MOUSE_KEYBOARD, false},    // the right button
    };
    constexpr f32 KEYBOARD_SLOT = 90.0f;
    constexpr f32 PAD_SLOT = 120.0f;
    const auto quad = [this](EntityID id) { return ecs_component_get<ComponentTextureQuad>(&ecs, id); };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        control.device = c.device;
        const vec3 anchor = {200.0f, 100.0f, 0.0f};
        EntityPrompt prompt;
        entity_prompt_add(&prompt, &ecs, BUFFER_INTERFACE, font(), font(), c.control, "@ Go", "@ Go", &anchor,
                          ENTITY_PROMPT_ALIGN_LEFT);
        const bool isCap = alpha(prompt.keycap.panel.pieces[0]) > 0.0f;
        const f32 ownWidth = prompt.width - width(" Go");
        entity_prompt_glyph_slots_set(&prompt, &ecs, KEYBOARD_SLOT, PAD_SLOT);
        const f32 slot = c.device == INPUT_DEVICE_PAD ? PAD_SLOT : KEYBOARD_SLOT;
        EXPECT_NEAR(prompt.width, slot + width(" Go"), 0.01f);
        EXPECT_NEAR(ecs_component_get<ComponentText>(&ecs, prompt.afterID)->position[0], anchor[0] + slot, 0.01f);
        f32 glyphLeft = 0.0f;
        f32 glyphWidth = 0.0f;
        if (isCap) {
            glyphLeft = quad(prompt.keycap.panel.pieces[0])->position[0];
            glyphWidth = prompt.keycap.width;
            const auto* name = ecs_component_get<ComponentText>(&ecs, prompt.keycap.textID);
            const std::string label = words(prompt.keycap.textID);
            EXPECT_NEAR(name->position[0] + width(label.c_str()) / 2.0f, glyphLeft + glyphWidth / 2.0f, 1.0f) << label;
        } else {
            glyphWidth = ENTITY_PROMPT_GLYPH_HEIGHT;
            glyphLeft = quad(prompt.iconID)->position[0] - glyphWidth / 2.0f;
        }
        EXPECT_NEAR(glyphWidth, c.isFilling ? slot : ownWidth, 0.01f);
        EXPECT_NEAR(glyphLeft + glyphWidth / 2.0f, anchor[0] + slot / 2.0f, 1.0f);
        entity_prompt_delete(&prompt, &ecs);
    }
}

} // namespace
} // namespace pondwick::test
