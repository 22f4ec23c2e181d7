/*
 * Builds the user guide window and finds the guide it shows. abre looks for the index Markdown
 * file in the given folder, falls back to the copy beside the executable, and keeps one window
 * alive through a static guarded pointer. The constructor puts three buttons above a text browser
 * and loads the index. Because the browser's own link opening is off, the dialog decides where
 * each link goes: Markdown chapters stay in the browser, other local files and web addresses go to
 * Plataforma. TextoManual narrows wide pictures as they load.
 */
#include "TfManual.h"

#include "Mensagens.h"
#include "Plataforma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Pictures no wider than the page, so a screenshot of a whole window reads without scrolling.
class TextoManual final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Width in pixels above which a picture is scaled down, with the height following the aspect
    // ratio: an 1800×1000 screenshot comes back as 900×500.
    static constexpr int LarguraMaxima = 900;

    // The browser calls this for every resource it loads. Only images are changed; anything else
    // returns exactly as the base class loaded it.
    QVariant loadResource(int tipo, const QUrl &nome) override
    {
        const QVariant r = QTextBrowser::loadResource(tipo, nome);
        if (tipo != QTextDocument::ImageResource) return r;
        // The base class may return either a decoded QImage or raw bytes, so both forms end up as
        // an image here.
        QImage imagem = r.typeId() == QMetaType::QImage ? r.value<QImage>() : QImage::fromData(r.toByteArray());
        // Data that does not decode, and pictures already narrow enough, return the original
        // variant untouched.
        if (imagem.isNull() || imagem.width() <= LarguraMaxima) return r;
        return imagem.scaledToWidth(LarguraMaxima, Qt::SmoothTransformation);
    }
};

} // namespace

QString TfManual::indice(const QString &pastaPrograma)
{
    // Separators are normalised first, so "C:\Prog" yields "C:/Prog/Manual/manual/README.md".
    return QDir(QDir::fromNativeSeparators(pastaPrograma)).filePath(QStringLiteral("Manual/manual/README.md"));
}

TfManual *TfManual::abre(const QString &pastaPrograma, QWidget *pai)
{
    // QPointer clears itself when the dialog is deleted on close, so a later call builds a new
    // window instead of using a freed one.
    static QPointer<TfManual> aberta;
    QString arquivo = indice(pastaPrograma);
    // The package keeps the guide beside its programs, outside the installation.
    const QString aoLado = indice(QCoreApplication::applicationDirPath());
    // The given folder wins; the copy beside the executable is used only when the given folder
    // lacks the guide.
    if (!QFileInfo::exists(arquivo) && QFileInfo::exists(aoLado)) arquivo = aoLado;
    if (!QFileInfo::exists(arquivo)) {
        informacao(QStringLiteral("O manual do usuário não foi encontrado na pasta do programa:\r") + arquivo);
        return nullptr;
    }
    // An open window is reused with its current page and history; its parent stays the one given
    // at the first call.
    if (!aberta) {
        aberta = new TfManual(arquivo, pai);
        aberta->setAttribute(Qt::WA_DeleteOnClose);
    }
    aberta->show();
    aberta->raise();
    aberta->activateWindow();
    return aberta;
}

TfManual::TfManual(const QString &arquivoIndice, QWidget *pai) : QDialog(pai), indice_(arquivoIndice)
{
    setObjectName(QStringLiteral("TfManual"));
    setWindowTitle(QStringLiteral("Manual do usuário"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(980, 700);

    Texto = new TextoManual(this);
    Texto->setObjectName(QStringLiteral("Texto"));
    // Switched off so that only the anchorClicked handler below decides where a link goes.
    Texto->setOpenLinks(false);
    ButIndice = new QPushButton(QStringLiteral(" &Índice"), this);
    ButVoltar = new QPushButton(QStringLiteral(" &Voltar"), this);
    ButFechar = new QPushButton(QStringLiteral(" &Fechar"), this);
    ButIndice->setObjectName(QStringLiteral("ButIndice"));
    ButVoltar->setObjectName(QStringLiteral("ButVoltar"));
    ButFechar->setObjectName(QStringLiteral("ButFechar"));
    ButVoltar->setEnabled(false);

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(ButIndice);
    botoes->addWidget(ButVoltar);
    botoes->addStretch();
    botoes->addWidget(ButFechar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(botoes);
    layout->addWidget(Texto);

    // Chapters open here; web addresses and other files leave for the system's programs.
    connect(Texto, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        // A relative link is resolved against the chapter being shown, so "outro.md" inside
        // Manual/manual/a.md points to Manual/manual/outro.md.
        const QUrl url = Texto->source().resolved(link);
        if (url.isLocalFile() && url.path().endsWith(QLatin1String(".md"), Qt::CaseInsensitive))
            Texto->setSource(url, QTextDocument::MarkdownResource);
        else if (url.isLocalFile())
            Plataforma::atual().abreDocumento(url.toLocalFile());
        else
            Plataforma::atual().abreEndereco(url.toString());
    });
    // Voltar follows the browser's history and is enabled only while there is a page to go back
    // to.
    connect(Texto, &QTextBrowser::backwardAvailable, ButVoltar, &QPushButton::setEnabled);
    connect(ButVoltar, &QPushButton::clicked, Texto, &QTextBrowser::backward);
    connect(ButIndice, &QPushButton::clicked, this,
            [this] { Texto->setSource(QUrl::fromLocalFile(indice_), QTextDocument::MarkdownResource); });
    connect(ButFechar, &QPushButton::clicked, this, &QDialog::close);

    // The type is given explicitly because the index is Markdown, not HTML.
    Texto->setSource(QUrl::fromLocalFile(indice_), QTextDocument::MarkdownResource);
}
