<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>ControlTexts</name>
    <message>
        <source>正四面体</source>
        <translation>Tetrahedron</translation>
    </message>
    <message>
        <source>正六面体</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>正八面体</source>
        <translation>Octahedron</translation>
    </message>
    <message>
        <source>正十二面体</source>
        <translation>Dodecahedron</translation>
    </message>
    <message>
        <source>正二十面体</source>
        <translation>Icosahedron</translation>
    </message>
    <message>
        <source>本体のみ</source>
        <translation>Solid only</translation>
    </message>
    <message>
        <source>双対多面体</source>
        <translation>Dual solid</translation>
    </message>
    <message>
        <source>準正多面体（中点）</source>
        <translation>Edge midpoints</translation>
    </message>
    <message>
        <source>準正多面体（切頭)</source>
        <translation>Truncated</translation>
    </message>
    <message>
        <source>本体の辺も描く</source>
        <translation>Draw solid&apos;s edges</translation>
    </message>
    <message>
        <source>本体と共通の面を塗る</source>
        <translation>Shade shared faces</translation>
    </message>
</context>
<context>
    <name>FigureFacts</name>
    <message>
        <source>正四面体</source>
        <translation>Tetrahedron</translation>
    </message>
    <message>
        <source>正六面体</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>正八面体</source>
        <translation>Octahedron</translation>
    </message>
    <message>
        <source>正十二面体</source>
        <translation>Dodecahedron</translation>
    </message>
    <message>
        <source>正二十面体</source>
        <translation>Icosahedron</translation>
    </message>
    <message>
        <source>立方八面体</source>
        <translation>Cuboctahedron</translation>
    </message>
    <message>
        <source>二十・十二面体</source>
        <translation>Icosidodecahedron</translation>
    </message>
    <message>
        <source>切頂四面体</source>
        <translation>Truncated tetrahedron</translation>
    </message>
    <message>
        <source>切頂六面体</source>
        <translation>Truncated cube</translation>
    </message>
    <message>
        <source>切頂八面体</source>
        <translation>Truncated octahedron</translation>
    </message>
    <message>
        <source>切頂十二面体</source>
        <translation>Truncated dodecahedron</translation>
    </message>
    <message>
        <source>切頂二十面体</source>
        <translation>Truncated icosahedron</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>四角形</source>
        <translation>Squares</translation>
    </message>
    <message>
        <source>五角形</source>
        <translation>Pentagons</translation>
    </message>
    <message>
        <source>六角形</source>
        <translation>Hexagons</translation>
    </message>
    <message>
        <source>七角形</source>
        <translation>Heptagons</translation>
    </message>
    <message>
        <source>八角形</source>
        <translation>Octagons</translation>
    </message>
    <message>
        <source>九角形</source>
        <translation>Nonagons</translation>
    </message>
    <message>
        <source>十角形</source>
        <translation>Decagons</translation>
    </message>
    <message>
        <source>本体：</source>
        <translation>Solid: </translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>
</translation>
    </message>
    <message>
        <source>頂点</source>
        <translation>Vertices</translation>
    </message>
    <message>
        <source>辺</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>面</source>
        <translation>Faces</translation>
    </message>
    <message>
        <source>・</source>
        <translation>
</translation>
    </message>
</context>
<context>
    <name>HandoutOptions</name>
    <message>
        <source>図の名前と角度を下に書く</source>
        <translation>Caption: the figure&apos;s name and the angles</translation>
    </message>
    <message>
        <source>背景:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>Pale cyan</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>図の大きさ</source>
        <translation>The picture&apos;s size</translation>
    </message>
    <message>
        <source>横向き</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>PDF の用紙:</source>
        <translation>PDF paper:</translation>
    </message>
    <message>
        <source>図</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>PictureCaption</name>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1&#x3000;経度 %2°&#x3000;緯度 %3°</source>
        <translation>%1 — longitude %2°, latitude %3°</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>PDF 文書 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ProgramIdentity</name>
    <message>
        <source>正多面体</source>
        <translation>Regular Polyhedra</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>ディスクの空き容量が足りません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限を超えました。</source>
        <translation>The disk quota is used up.</translation>
    </message>
    <message>
        <source>このファイルに書き込む権限がありません。</source>
        <translation>There is no permission to write this file.</translation>
    </message>
    <message>
        <source>この操作は許可されていません。</source>
        <translation>This operation is not permitted.</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです。</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>フォルダーが見つかりません。</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>入出力エラーが起きました。</source>
        <translation>An input/output error occurred.</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます。</source>
        <translation>There are too many symbolic links.</translation>
    </message>
    <message>
        <source>書き込めませんでした（%1）。</source>
        <translation>The file could not be written (%1).</translation>
    </message>
    <message>
        <source>ファイル名がありません。</source>
        <translation>There is no file name.</translation>
    </message>
    <message>
        <source>フォルダー、デバイス、FIFO、ソケット（またはそれを指すシンボリックリンク）なので、画像で置き換えられません。</source>
        <translation>It is a folder, a device, a FIFO or a socket (or a symbolic link to one), which a picture cannot replace.</translation>
    </message>
    <message>
        <source>シンボリックリンクの指す先がありません。</source>
        <translation>The symbolic link leads nowhere.</translation>
    </message>
    <message>
        <source>共有フォルダーにある、ほかのユーザーが作ったシンボリックリンクなので、たどりません。</source>
        <translation>It is a symbolic link that another user made in a shared folder, so it is not followed.</translation>
    </message>
    <message>
        <source>保存しているあいだにファイルが別のものに置き換えられたので、そのままにしました。</source>
        <translation>The file was replaced by something else while the picture was saved, so it was left as it is.</translation>
    </message>
</context>
<context>
    <name>TAutoRotate</name>
    <message>
        <source>自動回転</source>
        <translation>Auto-Rotate</translation>
    </message>
</context>
<context>
    <name>TBarDegreesTip</name>
    <message>
        <source>緯度 %1°</source>
        <translation>Latitude %1°</translation>
    </message>
    <message>
        <source>経度 %1°</source>
        <translation>Longitude %1°</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>面の数</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>準正多面体のとき</source>
        <translation>Semi-regular figures:</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;経度</source>
        <translation>Long.</translation>
    </message>
    <message>
        <source>経度</source>
        <translation>Long.</translation>
    </message>
    <message>
        <source>緯度</source>
        <translation>Lat.</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>TNetWindow</name>
    <message>
        <source>辺の長さ</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>用紙</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>縦</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>横</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>のりしろ</source>
        <translation>Glue tabs</translation>
    </message>
    <message>
        <source>ほかの展開図</source>
        <translation>Another net</translation>
    </message>
    <message>
        <source>次の展開図（%1）、前の展開図（%2）</source>
        <translation>Next net (%1), previous net (%2)</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>画像を保存…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>展開図 — %1</source>
        <translation>Net — %1</translation>
    </message>
    <message>
        <source>辺の長さ %1 mm では展開図が用紙（%2・%3）に収まりません。収まる最大の辺の長さは %4 mm です。</source>
        <translation>At an edge of %1 mm the net does not fit the paper (%2, %3). The largest edge that fits is %4 mm.</translation>
    </message>
    <message>
        <source>画像を保存</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>ファイル名の拡張子は .png、.svg、.pdf のいずれかにしてください。</source>
        <translation>The file name&apos;s extension must be .png, .svg or .pdf.</translation>
    </message>
    <message>
        <source>画像を保存できませんでした。
%1

詳細: %2</source>
        <translation>The picture could not be saved.
%1

Details: %2</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>The net could not be printed.</translation>
    </message>
    <message>
        <source>展開図を作れませんでした（%1）。</source>
        <translation>The net could not be drawn (%1).</translation>
    </message>
    <message>
        <source>折る</source>
        <translation>Fold</translation>
    </message>
    <message>
        <source>折って閉じる（閉じていれば開く）</source>
        <translation>Fold the net closed (open it again when closed)</translation>
    </message>
</context>
<context>
    <name>TPictureMenu</name>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>画像を保存…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>動画を保存…</source>
        <translation>Save Video…</translation>
    </message>
    <message>
        <source>展開図…</source>
        <translation>Net…</translation>
    </message>
    <message>
        <source>画像を保存</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>ファイル名の拡張子は .png、.svg、.pdf のいずれかにしてください。</source>
        <translation>The file name&apos;s extension must be .png, .svg or .pdf.</translation>
    </message>
    <message>
        <source>画像を保存できませんでした。
%1

詳細: %2</source>
        <translation>The picture could not be saved.
%1

Details: %2</translation>
    </message>
    <message>
        <source>動画を保存</source>
        <translation>Save Video</translation>
    </message>
    <message>
        <source>ファイル名の拡張子は .mp4、.webm、.gif のいずれかにしてください。</source>
        <translation>The file name&apos;s extension must be .mp4, .webm or .gif.</translation>
    </message>
    <message>
        <source>動画を書き出しています…</source>
        <translation>Writing the video…</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>動画を保存できませんでした。
%1

詳細: %2</source>
        <translation>The video could not be saved.
%1

Details: %2</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>The picture could not be printed.</translation>
    </message>
    <message>
        <source>%1 は既にあります。
置き換えますか？</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>画像を作れませんでした（%1）。</source>
        <translation>The picture could not be drawn (%1).</translation>
    </message>
</context>
<context>
    <name>TPictureSize</name>
    <message>
        <source>拡大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>元の大きさ</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>全画面</source>
        <translation>Full Screen</translation>
    </message>
</context>
<context>
    <name>VideoEncoder</name>
    <message>
        <source>MP4 動画 (*.mp4)</source>
        <translation>MP4 video (*.mp4)</translation>
    </message>
    <message>
        <source>WebM 動画 (*.webm)</source>
        <translation>WebM video (*.webm)</translation>
    </message>
    <message>
        <source>GIF アニメーション (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
</context>
</TS>
