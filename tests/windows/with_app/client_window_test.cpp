/*
 * Tests the client window of a started App. It covers the entries its lists hold and select at
 * start-up, which fields show, shade, mask or centre, the crosshair preview, the user-variable
 * editor and the Bob dialog. The ClientWindow fixture finds controls by name and index and reports
 * which crosshair picture is visible. The tests drive controls with user_click, user_choose,
 * set_text and click, then read back texts, list positions, colours and visibility. The Bob test
 * scripts the modal dialog through the host before clicking the button that opens it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "server/server_window.h"
#include "support/app_fixture.h"
#include "support/scripted_host.h"
#include "windows/bob.h"
#include "windows/client_crosshair.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"
#include "support/entries.h"

namespace vh {
namespace {

struct ClientWindow : test::AppTest {
  Main& main() { return app.main(); }
  // Looks a control up by name and index, failing the test when none is found.
  ui::Control& control(const char* name, int index = -1) {
    ui::Control* c = main().find(name, index);
    EXPECT_NE(c, nullptr) << name << "(" << index << ")";
    return *c;
  }
  // Returns the index of the one visible crosshair picture, or -1 when none is visible; more than
  // one visible picture fails the test.
  int shown_picture() {
    int shown = -1, count = 0;
    for (int k = 0; k < kCrosshairCount; ++k) {
      if (main().game_xhair_image[static_cast<size_t>(k)].visible()) {
        shown = k;
        ++count;
      }
    }
    EXPECT_LE(count, 1);
    return shown;
  }
};

TEST_F(ClientWindow, StartUpSelectsTheListsEntriesAndKeepsTheCustomFieldsHidden) {
  const std::pair<ui::Control*, const char*> lists[] = {
      {&main().input_cmbb[0], "Off"},
      {&main().input_cmbb[1], "4 samples"},
      {&main().connection_cmbb[0], "Normal"},
      {&main().connection_cmbb[1], "Prompt"},
      {&main().connection_cmbb[2], "Read settings from environment"},
      {&main().game_cmbb[0], kCrosshairPaths[0]},
      {&main().game_cmbb[1], "32"},
      {&main().game_cmbb_2, "Q3 Style"},
      {&main().graphics_image_anisotropy, "1x (None)"},
      {&main().graphics_image_filter, "GL_LINEAR_MIPMAP_LINEAR"},
      {&main().graphics_image_normalcompression, "RXGB"},
      {&main().graphics_rendering_aa, "None"},
      {&main().graphics_rendering_mode, "640x480"},
      {&main().graphics_rendering_aspect, "4:3"},
      {&main().misc_cmbb[0], "LZW [fast/fast/medium-small]"},
      {&main().misc_cmbb[1], "Off"},
      {&main().misc_cmbb[2], "Report & Prompt"},
  };
  for (const auto& [list, text] : lists) {
    // Combo boxes and drop-downs are separate types, so the cast follows kind().
    const std::string shown = list->kind() == ui::Kind::ComboBox ? static_cast<ui::ComboBox*>(list)->text()
                                                                  : static_cast<ui::DropDown*>(list)->text();
    EXPECT_EQ(shown, text) << list->full_name();
  }
  // The crosshair file list starts on entry 0 even though no picture is shown, because Use Custom
  // (game_chkb[9]) starts unticked.
  EXPECT_EQ(main().game_cmbb[0].list_index(), 0);
  EXPECT_EQ(main().game_cmbb[0].font_size(), 6.75);
  EXPECT_FALSE(main().graphics_rendering_custwidth.visible());
  EXPECT_FALSE(main().label_graphics_rendering_x.visible());
  EXPECT_FALSE(main().graphics_rendering_custheight.visible());
  EXPECT_EQ(shown_picture(), -1);
  EXPECT_EQ(main().label_player_name.caption(), "");
  EXPECT_EQ(main().player_tb[0].max_length(), 32766);
}

TEST_F(ClientWindow, PlayerModelListsHoldTheirModels) {
  for (int i = 0; i <= 4; ++i) {
    const auto& list = main().player_model[static_cast<size_t>(i)];
    // Lists 0 to 4 hold the same 17 models, lists 5 and 6 hold their own, and none of them selects
    // an item at start-up.
    ASSERT_EQ(list.list_count(), 17) << i;
    EXPECT_EQ(list.item(0), "model_player_marine");
    EXPECT_EQ(list.item(16), "model_player_corpse");
    EXPECT_EQ(list.text(), "");
  }
  ASSERT_EQ(main().player_model[5].list_count(), 10);
  EXPECT_EQ(main().player_model[5].item(9), "model_player_marine_officer");
  ASSERT_EQ(main().player_model[6].list_count(), 3);
  EXPECT_EQ(main().player_model[6].item(0), "model_player_kane_strogg");
  EXPECT_EQ(main().player_model[6].item(2), "model_player_tactical_transfer_bright");
  // The list accepts a text that is not among its items.
  main().player_model[5].set_text("model_of_my_own");
  EXPECT_EQ(main().player_model[5].text(), "model_of_my_own");
}

TEST_F(ClientWindow, GoverningBoxesShadeTheirFieldsWithoutTouchingThem) {
  struct Case {
    ui::CheckBox* governor;
    std::vector<ui::Control*> fields;
  };
  Main& m = main();
  // Each governing box starts unticked, so its fields begin shaded (ButtonFace).
  const Case cases[] = {
      {&m.connection_socks_chkb[0],
       {&m.connection_socks_tb[0], &m.connection_socks_tb[1], &m.connection_socks_tb[2], &m.connection_socks_tb[3]}},
      {&m.graphics_image_usecache, {&m.graphics_image_cachemax, &m.graphics_image_cachemin}},
      {&m.graphics_image_downsize, {&m.graphics_image_downsizelimit}},
      {&m.graphics_image_downsizebump, {&m.graphics_image_downsizebumplimit}},
      {&m.graphics_image_downsizespecular, {&m.graphics_image_downsizespeclimit}},
      {&m.game_chkb[9], {&m.game_cmbb[0]}},
  };
  for (const Case& c : cases) {
    for (ui::Control* f : c.fields) EXPECT_EQ(f->back_color(), ui::BackColor::ButtonFace) << f->full_name();
    // A user tick unshades the fields to Window and leaves them enabled. Setting the value to 0
    // from code shades them again.
    c.governor->user_click();
    for (ui::Control* f : c.fields) {
      EXPECT_EQ(f->back_color(), ui::BackColor::Window) << f->full_name();
      EXPECT_TRUE(f->enabled());
    }
    c.governor->set_value(0);
    for (ui::Control* f : c.fields) EXPECT_EQ(f->back_color(), ui::BackColor::ButtonFace) << f->full_name();
  }
  // The start texts survive both shading and unshading.
  EXPECT_EQ(m.connection_socks_tb[1].text(), "1080");
  EXPECT_EQ(m.graphics_image_cachemax.text(), "100");
  EXPECT_EQ(m.graphics_image_downsizelimit.text(), "0");
}

TEST_F(ClientWindow, CustomResolutionFieldsShowOnlyForCustom) {
  Main& m = main();
  // Entry 0 shows the custom fields. Any other entry, here 7, hides them again, but the sizes
  // typed into them stay.
  m.graphics_rendering_mode.user_choose(0);
  EXPECT_TRUE(m.graphics_rendering_custwidth.visible());
  EXPECT_TRUE(m.label_graphics_rendering_x.visible());
  EXPECT_TRUE(m.graphics_rendering_custheight.visible());
  m.graphics_rendering_custwidth.set_text("1280");
  m.graphics_rendering_custheight.set_text("720");
  m.graphics_rendering_mode.user_choose(7);
  EXPECT_FALSE(m.graphics_rendering_custwidth.visible());
  EXPECT_FALSE(m.label_graphics_rendering_x.visible());
  EXPECT_FALSE(m.graphics_rendering_custheight.visible());
  EXPECT_EQ(m.graphics_rendering_custwidth.text(), "1280");
  EXPECT_EQ(m.graphics_rendering_custheight.text(), "720");
}

TEST_F(ClientWindow, NamePreviewShowsANameWithoutItsColourCodes) {
  // In these cases the preview shows a name only when it carries colour codes, and shows it with
  // every code stripped; "Plain" has no codes and shows nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"^1Dorv", "Dorv"},
      {"Plain", ""},
      {"^4D^7o^1rv", "Dorv"},
      {"", ""},
  };
  for (const auto& [name, preview] : cases) {
    main().player_tb[0].set_text(name);
    EXPECT_EQ(main().label_player_name.caption(), preview) << name;
  }
  // Only player_tb[0] feeds the preview.
  main().player_tb[1].set_text("^1Clan");
  EXPECT_EQ(main().label_player_name.caption(), "");
}

TEST_F(ClientWindow, PasswordBoxesMaskButHoldTheirText) {
  Main& m = main();
  // A password box masks what it displays, but text() still returns what was set.
  for (ui::TextBox* box : {&m.misc_tb[0], &m.misc_tb[1], &m.misc_tb[4], &m.connection_socks_tb[3], &m.connection_tb[9],
                           &m.connection_tb[12]}) {
    EXPECT_TRUE(box->password()) << box->full_name();
    box->set_text("secret");
    EXPECT_EQ(box->text(), "secret");
  }
  for (ui::TextBox* box : {&m.misc_tb[2], &m.connection_socks_tb[2], &m.connection_tb[8], &m.connection_tb[11]})
    EXPECT_FALSE(box->password()) << box->full_name();
}

TEST_F(ClientWindow, NumericBoxesAreCentred) {
  Main& m = main();
  // Bob's player_bobroll is centred like the client's numeric boxes.
  for (ui::TextBox* box : {&m.connection_tb[0], &m.connection_socks_tb[1], &m.graphics_rendering_brightness,
                           &m.misc_avi[0], &m.sound_tb[0], &m.game_tb[3], &app.bob().player_bobroll})
    EXPECT_EQ(box->alignment(), ui::Align::Center) << box->full_name();
  for (ui::TextBox* box : {&m.player_tb[0], &m.player_tb[2], &m.game_tb[2], &m.misc_tb[0], &m.connection_tb[10]})
    EXPECT_EQ(box->alignment(), ui::Align::Left) << box->full_name();
  EXPECT_EQ(m.label_player_name.alignment(), ui::Align::Right);
}

TEST_F(ClientWindow, CrosshairPreviewFollowsUseCustomAndTheFile) {
  Main& m = main();
  const char* first_and_last[] = {"crosshair_blaster", "crosshair_q3_10"};
  EXPECT_EQ(m.game_xhair_image[0].image(), first_and_last[0]);
  EXPECT_EQ(m.game_xhair_image[kCrosshairCount - 1].image(), first_and_last[1]);
  for (int k = 0; k < kCrosshairCount; ++k)
    EXPECT_EQ(m.game_xhair_image[static_cast<size_t>(k)].image(), crosshair_image(k));
  struct Step {
    const char* what;
    std::function<void()> act;
    int picture;       // the one picture shown, -1 none
    int position;      // the file list's position
    std::string text;  // the file list's text
  };
  // Trace: ticking Use Custom shows picture 0 for entry 0. A typed path matches its entry whatever
  // its case, here entry 5. An unlisted path shows nothing and unselects the list. Unticking hides
  // the picture but keeps the position. Applying g_crosshairCustom "1" from outside shows the
  // picture of the chosen entry, 3.
  const Step steps[] = {
      {"tick Use Custom", [&] { m.game_chkb[9].user_click(); }, 0, 0, kCrosshairPaths[0]},
      {"type a listed path in capitals", [&] { m.game_cmbb[0].set_text("GFX/GUIS/CROSSHAIRS/CROSSHAIR_RAILGUN.TGA"); },
       5, 5, kCrosshairPaths[5]},
      {"type a path that is not listed", [&] { m.game_cmbb[0].set_text("gfx/mine.tga"); }, -1, -1, "gfx/mine.tga"},
      {"choose an entry", [&] { m.game_cmbb[0].user_choose(11); }, 11, 11, kCrosshairPaths[11]},
      {"untick Use Custom", [&] { m.game_chkb[9].user_click(); }, -1, 11, kCrosshairPaths[11]},
      {"choose while unticked", [&] { m.game_cmbb[0].user_choose(3); }, -1, 3, kCrosshairPaths[3]},
      {"apply Use Custom", [&] { app.cvar_apply(4, test::index_of(4, "g_crosshairCustom"), "1"); }, 3, 3, kCrosshairPaths[3]},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(shown_picture(), s.picture) << s.what;
    EXPECT_EQ(m.game_cmbb[0].list_index(), s.position) << s.what;
    EXPECT_EQ(m.game_cmbb[0].text(), s.text) << s.what;
  }
}

TEST_F(ClientWindow, CreateVarCleansTheNameAndValue) {
  struct Case {
    const char* name;
    const char* value;
    const char* line;
    const char* name_after;
    const char* value_after;
  };
  // Trace: the prefix is lower-cased ("UA_x" becomes "ua_x"). Spaces around a name are trimmed,
  // and inner spaces and tabs become underscores. A leading tab is not trimmed, so "\tua_t"
  // becomes "_ua_t", no longer starts with ua_, and gets the prefix: "ua__ua_t". Quotes are
  // dropped from both the name and the value, and "   " trims to nothing but still gets "ua_".
  const Case cases[] = {
      {"Ua_Sens", "2", "ua_Sens \"2\"", "ua_Sens", "2"},
      {"my var", "x", "ua_my_var \"x\"", "ua_my_var", "x"},
      {"   ", "1", "ua_ \"1\"", "ua_", "1"},
      {"ua_ok", "", "ua_ok \"\"", "ua_ok", ""},
      {"\"q\"uo\"te", "a\"b", "ua_quote \"ab\"", "ua_quote", "ab"},
      {"UA_x", "1", "ua_x \"1\"", "ua_x", "1"},
      {"u", "1", "ua_u \"1\"", "ua_u", "1"},
      {"a\tb", "1", "ua_a_b \"1\"", "ua_a_b", "1"},
      {"\tua_t", "1", "ua__ua_t \"1\"", "ua__ua_t", "1"},
      {"  ua_pad  ", "v w", "ua_pad \"v w\"", "ua_pad", "v w"},
  };
  Main& m = main();
  for (const Case& c : cases) {
    m.uv_list.clear();
    m.uv_var[0].set_text(c.name);
    m.uv_var[1].set_text(c.value);
    m.uv_button[0].click();
    ASSERT_EQ(m.uv_list.list_count(), 1) << c.name;
    EXPECT_EQ(m.uv_list.item(0), c.line);
    EXPECT_EQ(m.uv_var[0].text(), c.name_after);
    EXPECT_EQ(m.uv_var[1].text(), c.value_after);
  }
  // The same name again is added again; an empty name adds nothing.
  m.uv_button[0].click();
  EXPECT_EQ(m.uv_list.list_count(), 2);
  m.uv_var[0].set_text("");
  m.uv_button[0].click();
  EXPECT_EQ(m.uv_list.list_count(), 2);
}

TEST_F(ClientWindow, DeleteVarSelectsTheNeighbour) {
  Main& m = main();
  for (const char* line : {"ua_a \"1\"", "ua_b \"2\"", "ua_c \"3\""}) m.uv_list.add_item(line);
  // Delete does nothing while no line is selected.
  m.uv_button[1].click();  // nothing selected
  EXPECT_EQ(m.uv_list.list_count(), 3);
  // Deleting the last line selects the new last line. Deleting the first selects the line that
  // moved into its place. Deleting the only line leaves the position at -1.
  m.uv_list.user_choose(2);
  m.uv_button[1].click();
  EXPECT_EQ(m.uv_list.items(), (std::vector<std::string>{"ua_a \"1\"", "ua_b \"2\""}));
  EXPECT_EQ(m.uv_list.list_index(), 1);
  m.uv_list.user_choose(0);
  m.uv_button[1].click();
  EXPECT_EQ(m.uv_list.items(), (std::vector<std::string>{"ua_b \"2\""}));
  EXPECT_EQ(m.uv_list.list_index(), 0);
  m.uv_button[1].click();
  EXPECT_EQ(m.uv_list.list_count(), 0);
  EXPECT_EQ(m.uv_list.list_index(), -1);
}

TEST_F(ClientWindow, BobButtonOpensTheDialogWhichAWindowCloseOnlyHides) {
  // expect_modal runs its script when "Bob" is shown modally. user_close only hides the form, so
  // the form and its typed text survive.
  host.expect_modal("Bob", [](ui::Form& form) {
    static_cast<Bob&>(form).player_walkbob.set_text("0.3");
    form.user_close();
  });
  main().go_player_bob.click();
  EXPECT_FALSE(app.bob().closed());
  EXPECT_FALSE(app.bob().visible());
  // The second showing finds 0.3 still in place, and go_close ends that showing.
  host.expect_modal("Bob", [](ui::Form& form) {
    EXPECT_EQ(static_cast<Bob&>(form).player_walkbob.text(), "0.3");
    static_cast<Bob&>(form).go_close.click();
  });
  main().go_player_bob.click();
}

}  // namespace
}  // namespace vh
