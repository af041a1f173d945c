// What the served dialog says and shows beside the terminal dialog: a refusal in the page's words, the
// same in both; a spinner that keeps what it shows; the words once zelhost serve has ended; and the
// script-driven page showing what the store holds when the dialog is opened again.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';

import { browserForTests } from './support/browser.mjs';
import { openServedDialog } from './support/dialog.mjs';
import { storedValue, zelhostPath } from './support/zelhost.mjs';

const browser = browserForTests();

const openDialog = (t, options) => openServedDialog(t, browser(), options);

// The terminal dialog on the store with these commands piped in: {code, out, err}.
function terminalDialog(store, commands) {
    const run = spawnSync(zelhostPath, ['--settings', store], {input: commands.join('\n') + '\n', encoding: 'utf8'});
    return {code: run.status, out: run.stdout, err: run.stderr};
}

// On the open page, with the count's box ticked so that its spinner takes a value.
async function openCount(t) {
    const opened = await openDialog(t);
    await opened.dialog.tab('ZELHXNMainEditor');
    await opened.dialog.click('WarningElemNbChkBtn');
    return opened;
}

// Types into the count's spinner and leaves it, which confirms the value (Enter would also press OK).
async function typeCount(dialog, text) {
    const spinner = dialog.control('WarningSpinner');
    await spinner.fill(text);
    await dialog.step(() => spinner.press('Tab'));
    return spinner.inputValue();
}

test('a refused value is said in the words of the page, as the terminal dialog says it, and changes nothing',
     async (t) => {
    const {served, dialog} = await openCount(t);
    const rows = [
        ['99999', '6 99999', 'Maximum number of elements opened without a warning: 99999 is more than 10000.'],
        ['12.7', '6 12.7', 'Maximum number of elements opened without a warning: 12.7 is not a whole number.'],
    ];
    for (const [typed, spun, said] of rows) {
        assert.equal(await typeCount(dialog, typed), '1000', `${typed}: the spinner shows what it kept`);
        assert.equal(await dialog.status(), said, typed);
        const terminal = terminalDialog(served.store, ['tab open', 'click 5', `spin ${spun}`, 'quit']);
        assert.equal(terminal.code, 1);
        assert.equal(terminal.err.split('\n')[0], said, `${typed} in the terminal`);
    }
    const page = await dialog.page.locator('#panel').textContent();
    for (const internal of ['WarningSpinner', 'Spinner "', '.000000']) assert.ok(!page.includes(internal), internal);

    // A whole number is kept, shown and stored as typed.
    assert.equal(await typeCount(dialog, '12'), '12');
    assert.equal(await dialog.status(), '');
    await dialog.ok();
    assert.equal(await storedValue(served.store, 'JR4HXNNOpen', 'HXNNOpenMaxNbElemBeforeWarningMode'), '12');
});

test('once zelhost serve has ended, the page says so and that what OK did not confirm was cancelled',
     async (t) => {
    const {served, dialog} = await openCount(t);
    assert.equal((await served.stop()).code, 0);
    await dialog.click('LockChkBtn');
    assert.equal(await dialog.status(), 'zelhost serve has ended; changes not confirmed with OK were cancelled');
    assert.equal(await storedValue(served.store, 'JR4HXNNOpen', 'HXNNOpenDlgMaxNbElemBeforeWarningMode'),
                 undefined, 'the ticked count was cancelled');
});

test('the script-driven page shows, when the dialog opens again, the editability that OK stored on the open page',
     async (t) => {
    const first = await openDialog(t);
    await first.dialog.tab('ZELHXNMainEditor');
    await first.dialog.click('ControlPrivilegeAtOpenChkBtn');
    await first.dialog.acknowledge('Restart needed');
    await first.dialog.ok();
    assert.equal((await first.served.stop()).code, 0);

    const {dialog} = await openDialog(t, {store: first.served.store});
    await dialog.tab('NavigationPreferencesPage');
    const shown = Object.fromEntries((await dialog.controls()).map((control) => [control.name, control.checked]));
    assert.equal(shown.EditabilityChkBtn, true, 'the check at open, as the open page stored it');
    assert.equal(shown.ForbidEditionRadBtn, true, 'the mode that the open page stored with it');
    for (const section of ['Objects that another user is editing', 'When another user is editing it',
                           'Opening objects', 'Identification'])
        assert.ok(await dialog.page.getByRole('group', {name: section}).isVisible(), `the section "${section}"`);
    assert.doesNotMatch(await dialog.page.locator('#panel').textContent(), /answered/);
});
