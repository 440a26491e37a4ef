// Text: glyph entities with shadows, pen layout with kerning, newlines and word wrap, colours.
// Needs a display: run under xvfb-run from the build directory.

#include "support/ecs_fixture.h"

#include "ecs/components/component_color_change.h"
#include "ecs/components/component_drop_shadow.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/entities/entity_text.h"
#include "engine/font.h"

#include <string>
#include <vector>

namespace pondwick::test {
namespace {

// Checks how a text entity turns its string into glyph entities, each with a shadow entity of its
// own, and where those are placed. Setting a string deletes the old glyphs, makes one per
// character and lays them out at once; later moves and colour changes reach the glyphs at the
// text's tick. The helpers follow the chain from text to glyph to shadow, and recompute bearings
// and advances from the font, so expected places do not depend on the font's actual metrics.
// Within a registry tick the shadows' placement runs before the text and the colour change after
// it, which explains the one-tick delays below.
class TextTest : public DisplayEcsFixture {
protected:
    ComponentText* text(EntityID id)
    {
        return ecs_component_get<ComponentText>(&ecs, id);
    }
    EntityID glyph(EntityID id, u32 i)
    {
        // The vector holds entity ids, not components. The id is looked up afresh on each call
        // because setting a string replaces the glyph entities; i must be below the glyph count.
        return *(EntityID*)vector_get(&text(id)->glyphs, (s32)i);
    }
    ComponentTextureQuad* glyph_quad(EntityID id, u32 i)
    {
        return ecs_component_get<ComponentTextureQuad>(&ecs, glyph(id, i));
    }
    ComponentTextureQuad* shadow_quad(EntityID id, u32 i)
    {
        // The shadow is a separate entity: the glyph's drop shadow component holds its id, and the
        // quad is fetched through that.
        auto* dropShadow = ecs_component_get<ComponentDropShadow>(&ecs, glyph(id, i));
        return ecs_component_get<ComponentTextureQuad>(&ecs, dropShadow->shadowID);
    }
    // Left bearing of c: its glyph's ink, and so its quad, starts that far right of the pen.
    f32 bearing(const Font* f, char c)
    {
        GlyphMetrics metrics;
        font_glyph_metrics_init(f, &metrics, c);
        return (f32)metrics.minx;
    }
    // Pen advance of character i of s, kerning with the next one included (unscaled).
    f32 step(const Font* f, const std::string& s, size_t i)
    {
        GlyphMetrics metrics;
        font_glyph_metrics_init(f, &metrics, s[i]);
        // The last character is paired with a zero character, so its kerning is still looked up.
        char next = i + 1 < s.size() ? s[i + 1] : '\0';
        return (f32)metrics.advance + (f32)font_glyph_kerning_get(f, s[i], next);
    }
};

constexpr vec3 ORIGIN_POSITION = {100.0f, 50.0f, 0.5f};

TEST_F(TextTest, EmptyTextHasNoGlyphsThenThreeLettersAdvanceAlongTheLine)
{
    const Font* f = font(FONT_DEFAULT);
    EntityID id = entity_text_add(&ecs, f, BUFFER_INTERFACE, "", &ORIGIN_POSITION, -1);
    EXPECT_EQ(text(id)->length, 0);
    EXPECT_EQ(text(id)->glyphs.length, 0u);
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 0u);

    const std::string s = "AVa"; // "AV" is a classic kerning pair
    // The length is passed along with the characters, and layout happens inside this call: the
    // places below are checked without a tick.
    component_text_string_set(text(id), &ecs, s.c_str(), (s32)s.size());
    ASSERT_EQ(text(id)->length, 3);
    ASSERT_EQ(text(id)->glyphs.length, 3u);
    EXPECT_STREQ(text(id)->string, "AVa");

    // x is the pen, not the edge of a quad. Each glyph is drawn at pen plus bearing, while the pen
    // moves on by advance plus kerning, so the bearing never adds up along the line.
    f32 x = ORIGIN_POSITION[0];
    for (u32 i = 0; i < 3; i++) {
        auto* quad = glyph_quad(id, i);
        EXPECT_FLOAT_EQ(quad->position[0], x + bearing(f, s[i])) << "glyph " << i;
        EXPECT_FLOAT_EQ(quad->position[1], ORIGIN_POSITION[1]) << "glyph " << i;
        // Each glyph lies 0.0001 nearer than the one before: 0.5, 0.4999, 0.4998.
        EXPECT_NEAR(quad->position[2], ORIGIN_POSITION[2] - 0.0001f * (f32)i, 1e-6f) << "glyph " << i;
        EXPECT_EQ(quad->origin, ORIGIN_TOP_LEFT);
        EXPECT_EQ(quad->buffer, BUFFER_INTERFACE);
        // The cast to unsigned keeps the index from going negative where char is signed.
        EXPECT_EQ(quad->texture, &f->glyphs[(u8)s[i]]);
        EXPECT_FLOAT_EQ(quad->size[0], (f32)f->glyphs[(u8)s[i]].width);
        EXPECT_FLOAT_EQ(quad->size[1], (f32)f->glyphs[(u8)s[i]].height);
        x += step(f, s, i);
    }
    EXPECT_GT(glyph_quad(id, 1)->position[0], glyph_quad(id, 0)->position[0]);
    // Glyph + shadow sprite per character.
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 6u);
}

TEST_F(TextTest, NewlineStartsTheNextLineOneLineSkipLower)
{
    const Font* f = font(FONT_DEFAULT);
    EntityID id = entity_text_add(&ecs, f, BUFFER_INTERFACE, "ab\ncd", &ORIGIN_POSITION, -1);
    f32 lineSkip = (f32)font_line_skip_get(f);

    // The newline itself is the first glyph of the new line, drawn with the space's texture.
    EXPECT_EQ(glyph_quad(id, 2)->texture, &f->glyphs[(u8)' ']);
    // No bearing is added here: the newline sits exactly at the left edge of the text.
    EXPECT_FLOAT_EQ(glyph_quad(id, 2)->position[0], ORIGIN_POSITION[0]);
    EXPECT_FLOAT_EQ(glyph_quad(id, 2)->position[1], ORIGIN_POSITION[1] + lineSkip);
    // It adds no advance, only its kerning with the next character (none for a newline).
    EXPECT_FLOAT_EQ(glyph_quad(id, 3)->position[0],
                    ORIGIN_POSITION[0] + (f32)font_glyph_kerning_get(f, '\n', 'c') + bearing(f, 'c'));
    EXPECT_FLOAT_EQ(glyph_quad(id, 3)->position[1], ORIGIN_POSITION[1] + lineSkip);
    // Depth keeps decreasing across lines.
    EXPECT_NEAR(glyph_quad(id, 4)->position[2], ORIGIN_POSITION[2] - 0.0004f, 1e-6f);
}

TEST_F(TextTest, WrapBreaksAtTheFirstSpaceOnceTheLineIsWiderThanTheWidth)
{
    const Font* f = font(FONT_SMALL);
    const std::string s = "the quick brown fox jumps over the lazy dog and runs far away";
    const s32 wrapWidth = 150;
    f32 lineSkip = (f32)font_line_skip_get(f);

    // Where the breaks must fall: the first space after the line has grown past the width.
    std::vector<u32> line(s.size());
    // The expected layout is built here first, independently of the text component, and then
    // compared glyph by glyph.
    std::vector<f32> x(s.size());
    u32 current = 0;
    f32 width = 0.0f;
    for (size_t i = 0; i < s.size(); i++) {
        f32 advance = step(f, s, i);
        // The width is tested before the space itself is added and must exceed 150, so a line of
        // exactly 150 goes on. A word that crosses the width is finished first; lines may
        // therefore run wider than the wrap width.
        if (s[i] == ' ' && width > (f32)wrapWidth) {
            current++;
            width = 0.0f;
            // A breaking space takes up no room on its new line, only its kerning with the next
            // character. For a space at the very end s[i + 1] would be the string's zero
            // terminator, which may be read.
            advance = (f32)font_glyph_kerning_get(f, s[i], s[i + 1]);
        }
        line[i] = current;
        x[i] = ORIGIN_POSITION[0] + width + (line[i] != (i ? line[i - 1] : 0) ? 0.0f : bearing(f, s[i]));
        width += advance;
    }
    // Index 2 means three lines, so at least two breaks are compared; with a wider font size or a
    // shorter sentence the loops below could pass without testing a wrap.
    ASSERT_GE(current, 2u) << "the sentence should need several lines";

    EntityID id = entity_text_add(&ecs, f, BUFFER_INTERFACE, s.c_str(), &ORIGIN_POSITION, wrapWidth);
    for (size_t i = 0; i < s.size(); i++) {
        EXPECT_FLOAT_EQ(glyph_quad(id, (u32)i)->position[0], x[i]) << "glyph " << i << " '" << s[i] << "'";
        EXPECT_FLOAT_EQ(glyph_quad(id, (u32)i)->position[1], ORIGIN_POSITION[1] + lineSkip * (f32)line[i])
            << "glyph " << i;
    }
    // A breaking space starts its line; no word is split.
    for (size_t i = 1; i < s.size(); i++)
        if (line[i] != line[i - 1]) {
            EXPECT_EQ(s[i], ' ');
            EXPECT_FLOAT_EQ(glyph_quad(id, (u32)i)->position[0], ORIGIN_POSITION[0]);
        }

    // Without a wrap width the same sentence stays on one line.
    EntityID flat = entity_text_add(&ecs, f, BUFFER_INTERFACE, s.c_str(), &ORIGIN_POSITION, -1);
    // The last glyph would be the lowest one, so its height alone shows that no break took place.
    EXPECT_FLOAT_EQ(glyph_quad(flat, (u32)s.size() - 1)->position[1], ORIGIN_POSITION[1]);
}

TEST_F(TextTest, ScaleMultipliesSizesAdvancesAndLineSkip)
{
    const Font* f = font(FONT_DEFAULT);
    EntityID id = entity_text_add(&ecs, f, BUFFER_INTERFACE, "", &ORIGIN_POSITION, -1);
    // The scale is set before the string because the string call does the layout with the scale it
    // finds.
    text(id)->scale[0] = 2.0f;
    text(id)->scale[1] = 0.5f;
    component_text_string_set(text(id), &ecs, "x\ny", 3);
    EXPECT_FLOAT_EQ(glyph_quad(id, 0)->size[0], 2.0f * (f32)f->glyphs[(u8)'x'].width);
    EXPECT_FLOAT_EQ(glyph_quad(id, 0)->size[1], 0.5f * (f32)f->glyphs[(u8)'x'].height);
    // Glyph 1 is the newline, so glyph 2 is the y, lowered by half a line skip. Width and height
    // scale separately.
    EXPECT_FLOAT_EQ(glyph_quad(id, 2)->position[1], ORIGIN_POSITION[1] + 0.5f * (f32)font_line_skip_get(f));
}

TEST_F(TextTest, GlyphShadowsDropByAnEighthOfThePointSize)
{
    struct Case {
        FontType font;
        f32 drop;
    };
    // The drop is a distance downwards only; the shadow keeps its glyph's x.
    const Case cases[] = {{FONT_DEFAULT, 4.0f}, {FONT_SMALL, 3.0f}, {FONT_LARGE, 6.0f}};
    for (const Case& c : cases) {
        EntityID id = entity_text_add(&ecs, font(c.font), BUFFER_INTERFACE, "Hi", &ORIGIN_POSITION, -1);
        for (u32 i = 0; i < 2; i++) {
            auto* quad = glyph_quad(id, i);
            auto* shadow = shadow_quad(id, i);
            // Synchronised at creation, at the laid-out place.
            EXPECT_FLOAT_EQ(shadow->position[0], quad->position[0]) << "font " << c.font;
            EXPECT_FLOAT_EQ(shadow->position[1], quad->position[1] + c.drop) << "font " << c.font;
            // A greater depth is farther back. The 0.001 is ten times the step between glyphs, so
            // the second shadow, at 0.5009, still lies behind the first glyph at 0.5.
            EXPECT_NEAR(shadow->position[2], quad->position[2] + 0.001f, 1e-6f);
            const vec4 black = {0.0f, 0.0f, 0.0f, 1.0f};
            for (s32 k = 0; k < 4; k++)
                EXPECT_FLOAT_EQ(shadow->color[k], black[k]);
        }
        // Each case deletes its text, so the count after the loop shows that no glyph or shadow
        // stays behind.
        ecs_entity_delete(&ecs, id);
    }
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 0u);
}

TEST_F(TextTest, TickCopiesColoursToGlyphsAndAlphaToShadows)
{
    EntityID id = entity_text_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, "ok", &ORIGIN_POSITION, -1);
    const vec4 color = {1.0f, 0.5f, 0.25f, 0.0f};
    const vec4 cover = {0.1f, 0.1f, 0.1f, 0.0f};
    // The cast drops const because glm_vec4_copy takes its source as a plain array.
    glm_vec4_copy((f32*)color, text(id)->color);
    glm_vec4_copy((f32*)cover, text(id)->colorCover);
    // Only the text's own tick is called, not the registry's, so the shadow values below must have
    // been written by the text itself.
    component_text_tick(&text(id)->component, &ecs);
    for (u32 i = 0; i < 2; i++) {
        for (s32 k = 0; k < 4; k++) {
            EXPECT_FLOAT_EQ(glyph_quad(id, i)->color[k], color[k]);
            EXPECT_FLOAT_EQ(glyph_quad(id, i)->colorCover[k], cover[k]);
            EXPECT_FLOAT_EQ(shadow_quad(id, i)->colorCover[k], cover[k]);
        }
        // Hidden with its glyph, but still black.
        EXPECT_FLOAT_EQ(shadow_quad(id, i)->color[3], 0.0f);
        // The text's red is 1, yet the shadow's stays 0: of the main colour a shadow takes alpha
        // alone, whereas the cover colour is copied whole.
        EXPECT_FLOAT_EQ(shadow_quad(id, i)->color[0], 0.0f);
    }
}

// Words on a plate hide their shadow: one in the plate's colour would still thin the buffer's
// alpha at its soft edges and let the picture behind show as a ghost under the words. Hidden, it
// stays hidden however the text fades; any other shadow takes the text's alpha.
TEST_F(TextTest, AShadowOfAlphaZeroStaysHiddenWhileTheTextFades)
{
    struct Case {
        const vec4* shadow;
        f32 textAlpha;
        f32 shadowAlpha;
    };
    const vec4 ink = {0.2f, 0.1f, 0.1f, 0.9f};
    const Case cases[] = {
        {&COMPONENT_TEXT_SHADOW_COLOR_NONE, 1.0f, 0.0f},
        {&COMPONENT_TEXT_SHADOW_COLOR_NONE, 0.5f, 0.0f},
        {&ink, 1.0f, 1.0f},
        {&ink, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EntityID id = entity_text_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, "ok", &ORIGIN_POSITION, -1);
        glm_vec4_copy((f32*)*c.shadow, text(id)->shadowColor);
        text(id)->color[3] = c.textAlpha;
        component_text_tick(&text(id)->component, &ecs);
        for (u32 i = 0; i < 2; i++)
            EXPECT_FLOAT_EQ(shadow_quad(id, i)->color[3], c.shadowAlpha) << "text alpha " << c.textAlpha;
        // The drop shadows' own tick copies their colour again: it must not bring one back.
        for (u32 i = 0; i < 2; i++) {
            component_drop_shadow_tick(ecs_component_get(&ecs, COMPONENT_DROP_SHADOW, glyph(id, i)), &ecs);
            EXPECT_FLOAT_EQ(shadow_quad(id, i)->color[3], c.shadowAlpha) << "text alpha " << c.textAlpha;
        }
        ecs_entity_delete(&ecs, id);
    }
}

TEST_F(TextTest, MovedTextRelaysOnTickAndShadowsFollowOneTickLater)
{
    EntityID id = entity_text_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, "go", &ORIGIN_POSITION, -1);
    // Writing the position moves nothing by itself; the next tick lays the glyphs out again.
    text(id)->position[0] = 300.0f;
    tick();
    const f32 g = bearing(font(FONT_DEFAULT), 'g');
    EXPECT_FLOAT_EQ(glyph_quad(id, 0)->position[0], 300.0f + g);
    // The shadow was placed earlier in this tick, from the glyph's old position, and so still
    // stands at 100 plus the bearing.
    EXPECT_FLOAT_EQ(shadow_quad(id, 0)->position[0], ORIGIN_POSITION[0] + g);
    tick();
    EXPECT_FLOAT_EQ(shadow_quad(id, 0)->position[0], 300.0f + g);
}

TEST_F(TextTest, StringLongerThanCapacityLeavesAnEmptyText)
{
    EntityID id = entity_text_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, "old", &ORIGIN_POSITION, -1);
    // One character more than fits. The string is refused as a whole rather than shortened, and
    // the old text is gone as well, with its glyphs and shadows.
    std::string longString(1025, 'x');
    component_text_string_set(text(id), &ecs, longString.c_str(), (s32)longString.size());
    EXPECT_EQ(text(id)->length, 0);
    EXPECT_EQ(text(id)->glyphs.length, 0u);
    EXPECT_EQ(text(id)->string[0], '\0');
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 0u);

    // Exactly 1024 characters fit (no terminating zero left).
    std::string full(1024, 'i');
    component_text_string_set(text(id), &ecs, full.c_str(), (s32)full.size());
    EXPECT_EQ(text(id)->length, 1024);
    EXPECT_EQ(text(id)->glyphs.length, 1024u);
    // Ticks a text whose buffer has no terminator, so the tick has to go by the length.
    tick();
}

TEST_F(TextTest, SettingTheTextsOwnCharactersRebuildsTheSameString)
{
    EntityID id = entity_text_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, "again", &ORIGIN_POSITION, -1);
    EntityID before = glyph(id, 0);
    // The source is the component's own buffer, so the call must not clear it before the
    // characters are read.
    component_text_string_set(text(id), &ecs, text(id)->string, text(id)->length);
    EXPECT_STREQ(text(id)->string, "again");
    EXPECT_EQ(text(id)->glyphs.length, 5u);
    EXPECT_NE(glyph(id, 0), before) << "every change makes new glyph entities";
    // Five glyphs and five shadows: the former ones were deleted, not left beside the new.
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 10u);
}

TEST_F(TextTest, DeletingTheTextDeletesGlyphsAndShadows)
{
    EntityID id = entity_text_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, "bye now", &ORIGIN_POSITION, -1);
    // The space counts too: it gets a glyph and a shadow like the six letters.
    EXPECT_EQ(count(COMPONENT_DROP_SHADOW), 7u);
    ecs_entity_delete(&ecs, id);
    EXPECT_EQ(count(COMPONENT_TEXTURE_QUAD), 0u);
    EXPECT_EQ(count(COMPONENT_DROP_SHADOW), 0u);
    EXPECT_EQ(count(COMPONENT_TEXT), 0u);
}

TEST_F(TextTest, ColorChangeFadesATextOverSixtyTicks)
{
    EntityID id = entity_text_add(&ecs, font(FONT_DEFAULT), BUFFER_INTERFACE, "fade", &ORIGIN_POSITION, -1);
    ecs_component_add(&ecs, COMPONENT_COLOR_CHANGE, id);
    component_color_change_init(ecs_component_get<ComponentColorChange>(&ecs, id), &ecs, &OPAQUE, &TRANSPARENT, 60,
                                false, false);
    tick(30);
    for (s32 k = 0; k < 4; k++)
        EXPECT_NEAR(text(id)->color[k], 0.5f, 1e-5f);
    // The glyphs took the text's colour at the text's tick, one step behind.
    EXPECT_NEAR(glyph_quad(id, 0)->color[3], 31.0f / 60.0f, 1e-5f);
    tick(30);
    for (s32 k = 0; k < 4; k++)
        EXPECT_NEAR(text(id)->color[k], 0.0f, 1e-6f);
    // The colour arrives at its end in tick 60, but the flag is raised only by the tick after.
    // That same tick also brings the final alpha to the glyphs and shadows.
    EXPECT_FALSE(ecs_component_get<ComponentColorChange>(&ecs, id)->isFinished);
    tick();
    EXPECT_TRUE(ecs_component_get<ComponentColorChange>(&ecs, id)->isFinished);
    EXPECT_NEAR(glyph_quad(id, 0)->color[3], 0.0f, 1e-6f);
    EXPECT_NEAR(shadow_quad(id, 0)->color[3], 0.0f, 1e-6f);
}

} // namespace
} // namespace pondwick::test
