// Every widget kind of the toolkit as zelhost serve draws it, on the page of a small plug-in that holds
// one of each (gallery/WidgetGallery.cpp): the control a person knows, with its label, state and place;
// a person's action on each, by mouse or keyboard, reaching the page's callback through zelhost; the
// modal box that holds its callback until acknowledged; a dialog window; the lock, in a user's and an
// administrator's session; Reset to the administrator's value.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import { browserForTests } from './support/browser.mjs';
import { assertDrawnAsTree, description, openServedDialog } from './support/dialog.mjs';
import { freshFolder, storedValue, zelhost } from './support/zelhost.mjs';

const gallery = process.env.ZEL_GALLERY;
if (!gallery) throw new Error('ZEL_GALLERY must name the widget gallery plug-in');

const browser = browserForTests();

const openGallery = (t, {options = [], store} = {}) =>
    openServedDialog(t, browser(), {options: ['--library', gallery, ...options], store});

// What the page's callbacks received last.
const echo = (dialog) => dialog.widget('EchoLabel').textContent();
const focused = (locator) => locator.evaluate((element) => element === document.activeElement);

test('every kind is drawn as the control a person knows, labelled, with its state and place', async (t) => {
    const {served, dialog} = await openGallery(t);
    const {page} = dialog;
    await assertDrawnAsTree(dialog, (await served.state()).tabs[0].page);
    assert.equal(await echo(dialog), 'nothing yet');
    assert.equal(await page.getByRole('checkbox', {name: 'A check button'}).isChecked(), false);
    assert.equal(await page.getByRole('radio', {name: 'FirstRadBtn'}).isChecked(), false);
    assert.equal(await page.getByRole('textbox', {name: 'A line of text'}).inputValue(), '');
    assert.equal(await page.getByRole('textbox', {name: 'Notes'}).evaluate((e) => e.tagName), 'TEXTAREA');
    const spinner = page.getByRole('spinbutton', {name: 'A number from 0 to 10'});
    assert.deepEqual(await spinner.evaluate((e) => [e.value, e.min, e.max, e.step]), ['3', '0', '10', '1']);
    // A combo that gained its lines selected the first one.
    assert.equal(await page.getByRole('combobox', {name: 'A combo'}).inputValue(), 'Alpha');
    const list = page.getByRole('listbox', {name: 'A list'});
    assert.deepEqual(await list.evaluate((e) => [[...e.options].map((o) => o.text), e.selectedOptions.length]),
                     [['One', 'Two', 'Three', 'Four'], 0]);
    // A user's padlock only says whether the setting is locked.
    assert.equal(await page.getByRole('img', {name: 'Not locked by your administrator'}).count(), 1);
    for (const name of ['Show a box', 'Open a dialog'])
        assert.ok(await page.getByRole('button', {name}).isEnabled(), name);
    assert.equal(await dialog.widget('HiddenChkBtn').isVisible(), false);
    assert.equal(await page.getByRole('checkbox', {name: 'Insensitive'}).isDisabled(), true);
    assert.equal(await page.getByRole('group', {name: 'Radio buttons'}).count(), 1);
});

// One row per kind and way: a person's action, and what the page's callback received from it.
const actions = [
    ['a check button, clicked', (d) => d.click('GalleryChkBtn'), 'GalleryChkBtn: 1'],
    ['a check button, Enter', async (d) => {
        await d.control('GalleryChkBtn').focus();
        await d.step(() => d.page.keyboard.press('Enter'));
    }, 'GalleryChkBtn: 1'],
    ['a radio button, clicked', (d) => d.click('SecondRadBtn'), 'SecondRadBtn: checked'],
    ['radio buttons, the arrow key', async (d) => {
        await d.click('FirstRadBtn');
        await d.step(() => d.page.keyboard.press('ArrowDown'));
    }, 'SecondRadBtn: checked'],
    ['an editor, left with Tab', async (d) => {
        await d.control('GalleryEditor').fill('hello');
        await d.step(() => d.control('GalleryEditor').press('Tab'));
    }, 'GalleryEditor: hello'],
    ['a multi-line editor, left with Tab', async (d) => {
        await d.control('NotesEditor').fill('two\nlines');
        await d.step(() => d.control('NotesEditor').press('Tab'));
    }, 'NotesEditor: two\nlines'],
    ['a spinner, typed', async (d) => {
        await d.control('GallerySpinner').fill('7');
        await d.step(() => d.control('GallerySpinner').press('Tab'));
    }, 'GallerySpinner:  7'],
    ['a combo', (d) => d.step(() => d.control('GalleryCombo').selectOption('Gamma')), 'GalleryCombo: 2'],
    ['a list, two lines', (d) => d.step(() => d.control('GalleryList').selectOption(['Two', 'Four'])),
     'GalleryList: 1,3'],
    ['a list, a double click', (d) => d.step(() => d.control('GalleryList').locator('option', {hasText: 'Three'})
                                                     .dblclick()), 'GalleryList: activated 2'],
    ['a list, Enter on a selected line', async (d) => {
        await d.step(() => d.control('GalleryList').selectOption('One'));
        await d.step(() => d.control('GalleryList').press('Enter'));
    }, 'GalleryList: activated 0'],
    ['a push button, Space', async (d) => {
        await d.control('DialogBtn').focus();
        await d.step(() => d.page.keyboard.press('Space'));
    }, 'DialogBtn: opened'],
];
for (const [what, action, received] of actions) {
    test(`${what} reaches the page's callback`, async (t) => {
        const {dialog} = await openGallery(t);
        await action(dialog);
        assert.equal(await echo(dialog), received);
        assert.equal(await dialog.status(), '', 'nothing was refused');
    });
}

test('a spinner refuses a value out of its range and keeps its value', async (t) => {
    const {dialog} = await openGallery(t);
    const spinner = dialog.control('GallerySpinner');
    await spinner.fill('12');
    await dialog.step(() => spinner.press('Enter'));
    assert.equal(await dialog.status(), 'A number from 0 to 10: 12 is more than 10.');
    assert.equal(await spinner.inputValue(), '3');
    assert.equal(await echo(dialog), 'nothing yet');
});

test('a modal box holds its callback until the person acknowledges it', async (t) => {
    const {dialog} = await openGallery(t);
    await dialog.click('BoxBtn');
    assert.equal(await dialog.box().evaluate((box) => box.open), true);
    assert.equal(await dialog.page.locator('#box-text').textContent(), 'A box that waits for you.');
    assert.equal(await echo(dialog), 'nothing yet', 'the callback waits for the box');
    await dialog.acknowledge('Gallery box');
    assert.equal(await echo(dialog), 'BoxBtn: after the box');
    assert.ok(await focused(dialog.control('BoxBtn')), 'the focus is back on the button');
});

test('Escape acknowledges a box as its OK does, and closes a dialog window as its close box does', async (t) => {
    const {dialog} = await openGallery(t);
    await dialog.click('BoxBtn');
    assert.equal(await dialog.box().evaluate((box) => box.open), true);
    await dialog.step(() => dialog.page.keyboard.press('Escape'));
    assert.equal(await dialog.box().evaluate((box) => box.open), false, 'Escape closed the box');
    assert.equal(await echo(dialog), 'BoxBtn: after the box', 'the callback went on');

    const window = dialog.page.getByRole('dialog', {name: 'Gallery dialog'});
    await dialog.click('DialogBtn');
    assert.ok(await window.isVisible());
    await dialog.step(() => dialog.page.keyboard.press('Escape'));
    assert.equal(await window.count(), 0, 'Escape closed the window');
    assert.equal(await echo(dialog), 'GalleryDialog: closed');
    assert.ok(await focused(dialog.control('DialogBtn')), 'the focus is back where it was');
});

test('a dialog window opens as a window, with its controls, buttons and close box', async (t) => {
    const {dialog} = await openGallery(t);
    const {page} = dialog;
    const window = page.getByRole('dialog', {name: 'Gallery dialog'});
    await dialog.click('DialogBtn');
    assert.ok(await window.isVisible());
    const text = window.getByRole('textbox', {name: 'Text in the dialog'});
    assert.ok(await focused(text), 'the window takes the focus');
    // Enter in its field presses the window's OK, its default button.
    await text.fill('picked');
    await dialog.step(() => text.press('Enter'));
    assert.equal(await window.count(), 0, 'OK hid the window');
    assert.equal(await echo(dialog), 'GalleryDialog: OK picked');
    assert.ok(await focused(dialog.control('DialogBtn')), 'the focus is back where it was');

    for (const button of ['Close', 'Close window']) {
        await dialog.click('DialogBtn');
        await dialog.step(() => window.getByRole('button', {name: button, exact: true}).click());
        assert.equal(await window.count(), 0, `${button} hid the window`);
        assert.equal(await echo(dialog), 'GalleryDialog: closed');
    }
    // Apply sends its notification, which this dialog does not handle: the window stays.
    await dialog.click('DialogBtn');
    await dialog.step(() => window.getByRole('button', {name: 'Apply'}).click());
    assert.ok(await window.isVisible());
});

test("a user's padlock says that the administrator locked the setting and cannot be pressed", async (t) => {
    const admin = join(freshFolder(), 'admin.db');
    const locked = await zelhost(['--admin', admin, '--admin-mode', 'settings', 'lock', '--force',
                                  'ZelhostGallery', 'Checked']);
    assert.equal(locked.code, 0, locked.err);
    const {dialog} = await openGallery(t, {options: ['--admin', admin]});
    const {page} = dialog;
    assert.equal(await page.getByRole('button', {name: 'Lock the check button'}).count(), 0, 'no button');
    const padlock = page.getByRole('img', {name: 'Locked by your administrator'});
    assert.equal(await padlock.getAttribute('title'), 'Locked by your administrator');
    assert.equal(await padlock.evaluate((e) => e.tabIndex), -1, 'the keyboard does not stop at it');
    await dialog.step(() => padlock.click());
    assert.equal(await dialog.status(), '', 'a click asks nothing of zelhost');
    const check = dialog.control('GalleryChkBtn');
    assert.equal(await check.isDisabled(), true);
    assert.deepEqual(await description(check), ['Locked by your administrator', 'Locked by your administrator'],
                     'the grey control says why it is grey');
});

test("an administrator's padlock is a toggle button that locks the setting and unlocks it", async (t) => {
    const admin = join(freshFolder(), 'admin.db');
    const {dialog} = await openGallery(t, {options: ['--admin', admin, '--admin-mode']});
    const lock = dialog.page.getByRole('button', {name: 'Lock the check button'});
    assert.equal(await lock.getAttribute('aria-pressed'), 'false');
    await dialog.step(() => lock.click());
    assert.equal(await lock.getAttribute('aria-pressed'), 'true');
    assert.equal(await echo(dialog), 'GalleryLock: toggled');
    const check = dialog.control('GalleryChkBtn');
    assert.equal(await check.isDisabled(), true, 'the locked setting cannot be changed');
    assert.match((await description(check))[0], /^Locked/);
    await dialog.step(() => lock.press('Space'));
    assert.equal(await lock.getAttribute('aria-pressed'), 'false', 'the keyboard unlocks it');
    assert.equal(await check.isDisabled(), false);
    assert.deepEqual(await description(check), ['', '']);
});

test('OK keeps the change, Cancel drops it, Reset shows the administrator value', async (t) => {
    const folder = freshFolder();
    const store = join(folder, 'settings.db');
    const admin = join(folder, 'admin.db');
    const set = await zelhost(['--settings', store, '--admin', admin, '--admin-mode', 'settings', 'set',
                               '--force', 'ZelhostGallery', 'Checked', '1']);
    assert.equal(set.code, 0, set.err);
    const {dialog} = await openGallery(t, {options: ['--admin', admin], store});
    const check = dialog.control('GalleryChkBtn');
    assert.equal(await check.isChecked(), true, 'the administrator value');
    await dialog.click('GalleryChkBtn');
    assert.equal(await check.isChecked(), false);
    await dialog.cancel();
    assert.equal(await check.isChecked(), true, 'Cancel');
    await dialog.click('GalleryChkBtn');
    await dialog.ok();
    assert.equal(await storedValue(store, 'ZelhostGallery', 'Checked'), '0', 'OK');
    await dialog.reset();
    assert.equal(await check.isChecked(), true, 'Reset');
    assert.equal(await dialog.status(), 'This page shows the administrator values.');
});
