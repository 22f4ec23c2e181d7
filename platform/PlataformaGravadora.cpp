/*
 * Records calls for tests. Each override logs one line to chamadas through grava and answers from
 * the public fields without touching the system. When repassaArquivos is set, file operations
 * instead forward to the embedded PlataformaSistema, after being recorded. The constructor
 * installs the object as the current platform, and the destructor uninstalls it only if it is
 * still the one installed. servidorBancoAtivo and iniciaServicoBanco share processosAtivos, so
 * starting the service makes later checks find the server running.
 */
#include "PlataformaGravadora.h"

namespace {

// Gives the text used in recorded lines; the empty fallback is reached only by a value outside the
// enumeration.
QString textoDe(Plataforma::SeExistir s)
{
    switch (s) {
    case Plataforma::SeExistir::Falha: return QStringLiteral("Falha");
    case Plataforma::SeExistir::NovoNome: return QStringLiteral("NovoNome");
    case Plataforma::SeExistir::Substitui: return QStringLiteral("Substitui");
    }
    return {};
}

} // namespace

// While this object lives, code under test that asks Plataforma::atual() gets this double.
PlataformaGravadora::PlataformaGravadora() { Plataforma::instala(this); }

PlataformaGravadora::~PlataformaGravadora()
{
    // Resets only when still installed, so a double installed after this one keeps its place when
    // this one is destroyed.
    if (&Plataforma::atual() == this) Plataforma::instala(nullptr);
}

// Searches for a substring in every recorded line, so "BD.FDB" matches any call that named that
// file in any argument.
bool PlataformaGravadora::chamou(const QString &trecho) const
{
    for (const QString &c : chamadas)
        if (c.contains(trecho)) return true;
    return false;
}

QStringList PlataformaGravadora::chamadasDe(const QString &metodo) const
{
    QStringList r;
    for (const QString &c : chamadas)
        if (c == metodo || c.startsWith(metodo + QLatin1Char(' '))) r.append(c);
    return r;
}

void PlataformaGravadora::grava(const QString &metodo, const QStringList &argumentos)
{
    QStringList a = argumentos;
    while (!a.isEmpty() && a.constLast().isEmpty()) a.removeLast();
    chamadas.append(a.isEmpty() ? metodo : metodo + QLatin1Char(' ') + a.join(QStringLiteral(" | ")));
}

QString PlataformaGravadora::proximaResposta()
{
    // Dialog answers are consumed in order. Once the list runs out, every dialog returns an empty
    // text, which reads as a cancel.
    return respostasDialogos.isEmpty() ? QString() : respostasDialogos.takeFirst();
}

bool PlataformaGravadora::abreEndereco(const QString &url)
{
    grava(QStringLiteral("abreEndereco"), {url});
    return resultadoAbertura;
}

bool PlataformaGravadora::abreDocumento(const QString &caminho)
{
    grava(QStringLiteral("abreDocumento"), {caminho});
    return resultadoAbertura;
}

bool PlataformaGravadora::iniciaPrograma(const QString &programa, const QStringList &argumentos, const QString &pastaTrabalho)
{
    // The argument list is joined with spaces into one field, so the line always has program,
    // arguments and folder fields.
    grava(QStringLiteral("iniciaPrograma"), {programa, argumentos.join(QLatin1Char(' ')), pastaTrabalho});
    return resultadoAbertura;
}

bool PlataformaGravadora::copiaArquivo(const QString &origem, const QString &destino, SeExistir seExistir)
{
    grava(QStringLiteral("copiaArquivo"), {origem, destino, textoDe(seExistir)});
    // Recorded before forwarding, so the call is listed even when the real copy fails.
    return repassaArquivos ? sistema_.copiaArquivo(origem, destino, seExistir) : resultadoArquivos;
}

bool PlataformaGravadora::copiaPasta(const QString &origem, const QString &destino, SeExistir seExistir)
{
    grava(QStringLiteral("copiaPasta"), {origem, destino, textoDe(seExistir)});
    return repassaArquivos ? sistema_.copiaPasta(origem, destino, seExistir) : resultadoArquivos;
}

bool PlataformaGravadora::moveArquivo(const QString &origem, const QString &destino)
{
    grava(QStringLiteral("moveArquivo"), {origem, destino});
    return repassaArquivos ? sistema_.moveArquivo(origem, destino) : resultadoArquivos;
}

bool PlataformaGravadora::renomeia(const QString &origem, const QString &destino)
{
    grava(QStringLiteral("renomeia"), {origem, destino});
    return repassaArquivos ? sistema_.renomeia(origem, destino) : resultadoArquivos;
}

bool PlataformaGravadora::apagaArquivo(const QString &caminho)
{
    grava(QStringLiteral("apagaArquivo"), {caminho});
    return repassaArquivos ? sistema_.apagaArquivo(caminho) : resultadoArquivos;
}

QString PlataformaGravadora::pastaDesktop()
{
    grava(QStringLiteral("pastaDesktop"));
    return desktop;
}

bool PlataformaGravadora::criaAtalho(const QString &nome, const QString &programa, const QString &pastaTrabalho,
                                     const QString &descricao)
{
    grava(QStringLiteral("criaAtalho"), {nome, programa, pastaTrabalho, descricao});
    return resultadoAtalho;
}

QStringList PlataformaGravadora::processos()
{
    grava(QStringLiteral("processos"));
    return processosAtivos;
}

bool PlataformaGravadora::servidorBancoAtivo()
{
    // Records no line of its own; it answers by asking processoAtivo about either name.
    return processoAtivo(QStringLiteral("fbguard")) || processoAtivo(QStringLiteral("firebird"));
}

bool PlataformaGravadora::iniciaServicoBanco()
{
    grava(QStringLiteral("iniciaServicoBanco"));
    // Adds the configured names, fbguard by default, so later checks see the server running. A
    // second call adds them again.
    processosAtivos += processosAoIniciarServico;
    return resultadoServicoBanco;
}

std::optional<InstalacaoFirebird> PlataformaGravadora::instalacaoFirebird()
{
    grava(QStringLiteral("instalacaoFirebird"));
    return instalacao;
}

ResultadoPing PlataformaGravadora::ping(const QString &host, int tempoLimiteMs)
{
    grava(QStringLiteral("ping"), {host, QString::number(tempoLimiteMs)});
    // Hosts without an entry in respostasPing get pingPadrao.
    return respostasPing.value(host, pingPadrao);
}

int PlataformaGravadora::executaScriptOculto(const QString &conteudo, int tempoLimiteMs)
{
    grava(QStringLiteral("executaScriptOculto"), {conteudo});
    // Besides the recorded line, the text is kept whole in scripts.
    scripts.append(conteudo);
    return codigoSaidaScript;
}

QString PlataformaGravadora::nomeComputador()
{
    grava(QStringLiteral("nomeComputador"));
    return nome;
}

QString PlataformaGravadora::enderecoIPv4()
{
    grava(QStringLiteral("enderecoIPv4"));
    return ipv4;
}

bool PlataformaGravadora::abreCalculadora()
{
    grava(QStringLiteral("abreCalculadora"));
    return calculadoraPresente;
}

bool PlataformaGravadora::teclaAlternada(int codigoVirtual)
{
    grava(QStringLiteral("teclaAlternada"), {QString::number(codigoVirtual)});
    // A key counts as on only when its code is in teclasLigadas; the default empty set reports
    // every key off.
    return teclasLigadas.contains(codigoVirtual);
}

QString PlataformaGravadora::escolheArquivoAbrir(const QString &titulo, const QString &pasta, const QString &filtro)
{
    grava(QStringLiteral("escolheArquivoAbrir"), {titulo, pasta, filtro});
    return proximaResposta();
}

QString PlataformaGravadora::escolheArquivoSalvar(const QString &titulo, const QString &pasta, const QString &filtro,
                                                  const QString &sufixoPadrao)
{
    grava(QStringLiteral("escolheArquivoSalvar"), {titulo, pasta, filtro, sufixoPadrao});
    return proximaResposta();
}

QString PlataformaGravadora::escolhePasta(const QString &titulo, const QString &pasta)
{
    grava(QStringLiteral("escolhePasta"), {titulo, pasta});
    return proximaResposta();
}
