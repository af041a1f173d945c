// `make screenshots`: a picture of each page of the options dialog, as zelhost serve draws it on a fresh
// store, one PNG per tab named after its editor.
//   ZELHOST=... node screenshots.mjs FOLDER
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

import { launchBrowser } from './support/browser.mjs';
import { DialogPage } from './support/dialog.mjs';
import { Served } from './support/zelhost.mjs';

const folder = process.argv[2];
if (!folder) throw new Error('usage: node screenshots.mjs FOLDER');
mkdirSync(folder, {recursive: true});

const served = await Served.start();
const browser = await launchBrowser();
try {
    const dialog = await DialogPage.open(browser, served.url, {width: 1000, height: 800});
    for (const {editor} of (await served.state()).tabs) {
        await dialog.tab(editor);
        const file = join(folder, `${editor}.png`);
        await dialog.page.locator('main').screenshot({path: file});
        console.log(file);
    }
    await dialog.close();
} finally {
    await browser.close();
    await served.stop();
}
