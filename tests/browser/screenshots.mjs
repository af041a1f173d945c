// `make screenshots`: a picture of each page of the options dialog, as zelhost serve draws it on a fresh
// store, one PNG per tab named after its editor; then the identification page in a phone's narrow window
// (narrow-ZELHXNIdentificationEditor.png) and the open page of an administrator's session, one of its
// settings locked (admin-ZELHXNMainEditor.png).
//   ZELHOST=... node screenshots.mjs FOLDER
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

import { launchBrowser } from './support/browser.mjs';
import { DialogPage } from './support/dialog.mjs';
import { Served, freshFolder } from './support/zelhost.mjs';

const folder = process.argv[2];
if (!folder) throw new Error('usage: node screenshots.mjs FOLDER');
mkdirSync(folder, {recursive: true});

// Pictures of the dialog served with these options, at that window size: for each tab (by editor) to
// draw, the step before the picture and the picture's file name.
async function pictures(browser, {options, viewport, tabs}) {
    const served = await Served.start({options});
    try {
        const dialog = await DialogPage.open(browser, served.url, viewport);
        for (const {editor, before, name} of tabs ?? (await served.state()).tabs.map(({editor}) => ({editor}))) {
            await dialog.tab(editor);
            if (before) await before(dialog);
            const file = join(folder, `${name ?? editor}.png`);
            await dialog.page.locator('main').screenshot({path: file});
            console.log(file);
        }
        await dialog.close();
    } finally {
        await served.stop();
    }
}

const browser = await launchBrowser();
try {
    await pictures(browser, {viewport: {width: 1000, height: 800}});
    await pictures(browser, {viewport: {width: 360, height: 760},
                             tabs: [{editor: 'ZELHXNIdentificationEditor', name: 'narrow-ZELHXNIdentificationEditor'}]});
    const admin = join(freshFolder(), 'admin.db');
    await pictures(browser, {
        options: ['--admin', admin, '--admin-mode'],
        viewport: {width: 1000, height: 800},
        tabs: [{
            editor: 'ZELHXNMainEditor',
            name: 'admin-ZELHXNMainEditor',
            async before(dialog) {
                await dialog.click('EditabilityModeLock');
                await dialog.page.mouse.move(0, 0);
            },
        }],
    });
} finally {
    await browser.close();
}
